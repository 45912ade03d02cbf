// The EC update in the installation folder with a stand-in Flasko: the
// request, the settings rewritten for the unattended flash of the image,
// Flasko run in its own folder, and the fallback held back until it ends or
// has outlasted its bound.
#include "UpdaterFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/ProcessDeletionWatch.h"
#include "support/QtPrinters.h"
#include "support/StubProgram.h"

#include "timing/Timing.h"
#include "web/frame/WebTiming.h"

#include <QFile>

#include <signal.h>

namespace vorn::test {

namespace {

const QByteArray flaskoSettings = "[Info]\r\nACPI PORT=0x62\r\nFW VERSION SHOW=1\r\nHEX DISPLAY=1\r\nRead Method=1\r\n"
                                  "IO=0\r\nBRAM BANK=1\r\nRead BYTES=2\r\nBRAM Start index=0x0\r\nFlashEnd CMD=0xFE\r\n"
                                  "AutoFlash=0\r\nWarring Show=1\r\nSilentRun=0\r\nBinName=OLD\r\nShutdown=0\r\nEND";

class OtaUpdaterEc : public UpdaterFixture {
protected:
    OtaUpdaterEc()
    {
        install.writeFile("function/EC/uiset.ini", flaskoSettings);
        install.writeFile("function/EC/EC_V1.2.bin", "image");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Ec, "EC_V1.2.bin");
        vorn::web::setVersionName(vorn::web::UpdateKind::Ec, "1.2");
    }

    // A Flasko that takes a while and leaves "ended" behind when it is done.
    void flasko(double seconds)
    {
        standIn("#!/bin/sh\npwd > started; printf '%s' \"$#\" >> started; sleep " + QByteArray::number(seconds)
                + "; : > ended\n");
    }

    void standIn(const QByteArray& script)
    {
        install.writeFile("function/EC/Flasko", script);
        QFile::setPermissions(install.filePath("function/EC/Flasko"), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    }

    // The fallback as the pipe client gives it, recording whether Flasko had
    // ended, and whether the updater takes its run for ended.
    void fallback()
    {
        updater->afterEcUpdate([this](bool toolEnded) {
            if (!toolEnded)
                events.append("fallback, Flasko left running");
            else
                events.append(QFile::exists(install.filePath("function/EC/ended")) ? "fallback after Flasko" : "fallback");
        });
    }
};

TEST_F(OtaUpdaterEc, RequestParksTheSleepButtonAndAsksTheService)
{
    updater->requestEcUpdate();
    EXPECT_EQ(takeEvents(), QStringList({"parkSleepButton", "send requestStartEcUpdate"}));
    // Nothing runs: the fallback may come at once.
    fallback();
    EXPECT_EQ(takeEvents(), QStringList({"fallback"}));
}

TEST_F(OtaUpdaterEc, FlaskoFlashesTheImageUnattendedAndTheFallbackWaitsForIt)
{
    flasko(0.3);
    updater->ecUpdate();
    fallback();
    ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(takeEvents(), QStringList({"fallback after Flasko"}));
    EXPECT_EQ(install.readFile("function/EC/started"), install.filePath("function/EC").toUtf8() + "\n0");
    EXPECT_EQ(install.readFile("function/EC/uiset.ini"),
              "[Info]\r\nACPI PORT=0x68\r\nFW VERSION SHOW=0\r\nHEX DISPLAY=0\r\nRead Method=0\r\nIO=1\r\n"
              "BRAM BANK=0\r\nRead BYTES=3\r\nBRAM Start index=0x7\r\nFlashEnd CMD=0xFC\r\nAutoFlash=1\r\n"
              "Warring Show=0\r\nSilentRun=1\r\nBinName=EC_V1.2\r\nShutdown=1\r\nEND\r\n");
    EXPECT_FALSE(QFile::exists(install.filePath("temp.ini")));
}

TEST_F(OtaUpdaterEc, WithoutAUsableImageOrSettingsFlaskoIsNotStarted)
{
    flasko(0);
    struct Case {
        const char* what;
        const char* image;
        bool settings;
    } cases[] = {
        {"image missing", "EC_V1.3.bin", true},
        {"image outside the folder", "../EC_V1.2.bin", true},
        {"settings missing", "EC_V1.2.bin", false},
    };
    for (const Case& c : cases) {
        if (!c.settings)
            QFile::remove(install.filePath("function/EC/uiset.ini"));
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Ec, c.image);
        updater->ecUpdate();
        fallback();
        ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); })) << c.what;
        EXPECT_EQ(takeEvents(), QStringList({"fallback"})) << c.what;
        EXPECT_FALSE(QFile::exists(install.filePath("function/EC/started"))) << c.what;
    }
}

TEST_F(OtaUpdaterEc, AFlaskoThatHangsIsLeftRunningPastItsBoundAndNoFallbackRestartFollows)
{
    // Its bound of half an hour passes in about two seconds here.
    vorn::timing::setScale(2000.0 / vorn::web::timing::ecFlashToolRunBoundMs);
    standIn("#!/bin/sh\necho $$ > pid\nexec sleep 40\n");
    ProcessDeletionWatch watch;
    updater->ecUpdate();
    fallback();
    const bool fallbackCame = waitUntil([&] { return !events.isEmpty(); }, 20000);
    const pid_t flasko = install.readFile("function/EC/pid").trimmed().toInt();
    const bool stillRunning = flasko > 0 && ::kill(flasko, 0) == 0;
    if (flasko > 0)
        ::kill(flasko, SIGKILL);
    ASSERT_TRUE(fallbackCame);
    EXPECT_TRUE(stillRunning) << "Flasko was not left running";
    EXPECT_EQ(takeEvents(), QStringList({"fallback, Flasko left running"}));
    // It may still be flashing for all this program knows: later fallbacks restart nothing either.
    fallback();
    EXPECT_EQ(takeEvents(), QStringList({"fallback, Flasko left running"}));
    // Once it has ended, the process object that was left with it goes.
    EXPECT_TRUE(watch.waitForDeletion());
}

} // namespace

} // namespace vorn::test
