// The BIOS update with a stand-in for the flash utility (there is no Linux
// build of it): its arguments by PC model, its questions answered, one
// result per flash whatever it prints, and the restart after a good flash.
#include "UpdaterFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "support/ProcessDeletionWatch.h"

#include "timing/Timing.h"
#include "web/frame/WebTiming.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace vorn::test {

namespace {

const QByteArray question = "Please select one of the options: [E]xit\\n";
const QByteArray answerRead = "read a; printf '%s\\n' \"$a\" >> answers\n";

class OtaUpdaterBios : public UpdaterFixture {
protected:
    OtaUpdaterBios()
    {
        install.writeFile("bios_v1.62.bin", "image");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Bios, "bios_v1.62.bin");
    }

    // The utility: records its arguments, then runs the given shell lines.
    void utility(const QByteArray& body)
    {
        install.writeFile("AFUWINx64", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> argv; done\n" + body);
        QFile::setPermissions(install.filePath("AFUWINx64"), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
        QFile::remove(install.filePath("argv"));
        QFile::remove(install.filePath("answers"));
    }

    QStringList flash()
    {
        events.clear();
        updater->biosUpdate();
        return takeEvents();
    }
};

TEST_F(OtaUpdaterBios, ArgumentsFollowThePcModel)
{
    utility("printf 'Process completed.\\n'\n");
    const std::pair<const char*, const char*> cases[] = {
        {"P6201", "bios_v1.62.bin\n/p\n/b\n/n\n"},
        {"P6202", "bios_v1.62.bin\n/p\n/b\n/n\n"},
        {"P6203", "bios_v1.62.bin\n/b\n/p\n/n\n/k0\n"},
        {"", "bios_v1.62.bin\n/b\n/p\n/n\n/k0\n"},
    };
    for (const auto& [model, arguments] : cases) {
        QFile::remove(install.filePath("argv"));
        peers.model = model;
        flash();
        EXPECT_EQ(install.readFile("argv"), arguments) << model;
    }
}

TEST_F(OtaUpdaterBios, OneResultPerFlashAndEveryQuestionAnsweredOnce)
{
    struct Case {
        const char* what;
        QByteArray body;
        int result;
        QByteArray answers;
    } cases[] = {
        {"question, then success", "printf '" + question + "'\n" + answerRead + "printf 'Process completed.\\n'\n", 1, "e\n"},
        {"error", "printf 'Error: Problem opening the file\\n'; exit 1\n", 0, ""},
        {"question in small letters, ends without success",
         "printf 'please select one of the options\\n'\n" + answerRead, 0, "e\n"},
        {"two questions", "printf '" + question + "'\n" + answerRead + "printf '" + question + "'\n" + answerRead
                              + "printf 'Process completed.\\n'\n",
         1, "e\ne\n"},
        {"success split across batches", "printf 'Process comp'; sleep 0.2; printf 'leted.\\n'\n", 1, ""},
        // The verdict comes from the whole output once the utility has ended.
        {"both texts in one batch", "printf 'Error: retried\\nProcess completed.\\n'\n", 1, ""},
        {"both texts in one batch, success first", "printf 'Process completed.\\nError: late\\n'\n", 1, ""},
        {"error, then success in a later batch", "printf 'Error: retried\\n'; sleep 0.2; printf 'Process completed.\\n'\n",
         1, ""},
        {"success, then error in a later batch", "printf 'Process completed.\\n'; sleep 0.2; printf 'Error: late\\n'\n",
         1, ""},
        {"error, then a question", "printf 'Error: Secure Flash check failed\\n" + question + "'\n" + answerRead, 0, "e\n"},
        {"nothing printed", "exit 0\n", 0, ""},
    };
    for (const Case& c : cases) {
        utility(c.body);
        const qsizetype restartsBefore = restarts.requests().size();
        const QString result = QStringLiteral("biosUpdateResultNotify(%1)").arg(c.result);
        const QStringList expected = c.result == 1 ? QStringList{"parkSleepButton", result}
                                                   : QStringList{"parkSleepButton", result, "restoreSleepButton"};
        EXPECT_EQ(flash(), expected) << c.what;
        EXPECT_EQ(install.readFile("answers"), c.answers) << c.what;
        EXPECT_EQ(restarts.requests().size() - restartsBefore, c.result == 1 ? 1 : 0) << c.what;
    }
}

// The result first, then a second in which the pages go on (they show it),
// then the restart.
TEST_F(OtaUpdaterBios, GoodFlashRestartsTheMachineASecondAfterTheResult)
{
    utility("printf 'Process completed.\\n'; sleep 0.1\n");
    LogCapture log;
    QElapsedTimer sinceResult;
    bool pagesWentOnBeforeTheRestart = false;
    QObject page;
    QObject::connect(updater.get(), &OtaUpdater::biosUpdateResultNotify, &page, [&] {
        sinceResult.start();
        QTimer::singleShot(0, &page, [&] { pagesWentOnBeforeTheRestart = restarts.requests().isEmpty(); });
    });
    flash();
    EXPECT_EQ(restarts.requests(), QList<int>{3});
    EXPECT_GE(sinceResult.elapsed(), vorn::timing::scaled(1000));
    EXPECT_TRUE(pagesWentOnBeforeTheRestart);
    EXPECT_TRUE(log.inOrder({"Bios Update is sucessful", "restart windows.", "biosUpdate Leave |"}));

    utility("printf 'Error: no\\n'\n");
    flash();
    EXPECT_EQ(restarts.requests(), QList<int>{3});
}

// A utility past its bound may be in the middle of a flash: it is left
// running, alone (a second flash starts no other utility on the chip), the
// sleep button stays parked, and what it says when it ends is reported.
TEST_F(OtaUpdaterBios, AUtilityPastItsBoundRunsAloneAndItsLateResultIsReported)
{
    // Its bound of half an hour passes in half a second here.
    vorn::timing::setScale(500.0 / vorn::web::timing::biosFlashRunBoundMs);
    const struct {
        const char* printed;
        QStringList atItsEnd;
        int restarts;
    } cases[] = {
        {"Process completed.", {"biosUpdateResultNotify(1)"}, 1},
        {"Error: the flash failed", {"biosUpdateResultNotify(0)", "restoreSleepButton"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        utility(QByteArray("echo $$ >> starts\nwhile [ ! -e go ]; do sleep 0.05; done\nprintf '") + c.printed
                + "\\n'\n");
        QFile::remove(install.filePath("starts"));
        QFile::remove(install.filePath("go"));
        const qsizetype restartsBefore = restarts.requests().size();
        LogCapture log;
        ProcessDeletionWatch watch;
        EXPECT_EQ(flash(), QStringList({"parkSleepButton"}));
        EXPECT_EQ(flash(), QStringList());
        EXPECT_EQ(install.readFile("starts").count('\n'), 1) << "utilities started: " << install.readFile("starts").constData();
        EXPECT_TRUE(log.contains("BIOS flash utility still runs after its time"));
        EXPECT_TRUE(log.contains("a BIOS flash utility still runs; no other is started."));
        EXPECT_EQ(restarts.requests().size(), restartsBefore);

        install.writeFile("go", "");
        ASSERT_TRUE(waitUntil([&] { return events.size() == c.atItsEnd.size(); })) << takeEvents().join(", ").toStdString();
        EXPECT_EQ(takeEvents(), c.atItsEnd);
        EXPECT_EQ(restarts.requests().size() - restartsBefore, c.restarts);
        // Once it has ended, its process object goes, and a flash may start again.
        EXPECT_TRUE(watch.waitForDeletion());
    }
}

TEST_F(OtaUpdaterBios, MissingUtilityOrImageGivesAFailure)
{
    EXPECT_EQ(flash(), QStringList({"parkSleepButton", "biosUpdateResultNotify(0)", "restoreSleepButton"}));
    utility("printf 'Process completed.\\n'\n");
    for (const char* image : {"", "absent.bin", "../bios_v1.62.bin"}) {
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Bios, image);
        EXPECT_EQ(flash(), QStringList({"parkSleepButton", "biosUpdateResultNotify(0)", "restoreSleepButton"})) << image;
    }
    EXPECT_FALSE(QFile::exists(install.filePath("argv")));
    EXPECT_TRUE(restarts.requests().isEmpty());
}

TEST_F(OtaUpdaterBios, DownloadThenFlashOrTwoWhenTheDownloadFailed)
{
    utility("printf 'Process completed.\\n'\n");
    updater->biosDownLoadAndUpdate();
    ASSERT_TRUE(waitUntil([&] { return events.contains("biosUpdateResultNotify(1)"); }));
    EXPECT_EQ(takeEvents(), QStringList({"downLoadBiosPackages", "parkSleepButton", "biosUpdateResultNotify(1)"}));

    peers.biosDownload = -1;
    updater->biosDownLoadAndUpdate();
    ASSERT_TRUE(waitUntil([&] { return events.contains("biosUpdateResultNotify(2)"); }));
    EXPECT_EQ(takeEvents(), QStringList({"downLoadBiosPackages", "biosUpdateResultNotify(2)"}));
    // The utility ran for the first call only.
    EXPECT_EQ(install.readFile("argv"), "bios_v1.62.bin\n/b\n/p\n/n\n/k0\n");
}

} // namespace

} // namespace vorn::test
