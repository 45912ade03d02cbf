// Updates at the program's quit (its own program: the quit stays for the
// rest of the process): a BIOS update whose preparation the quit cuts short
// ends there, and once the quit has begun no flash or install starts, nor
// the application update tool. A flasher that outlasts its bound may be in
// the middle of a flash: the program's end (a quit from the tray, the
// session's end at a restart) leaves it to finish with its own verdict.
#include "UpdaterFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "support/EventWaits.h"
#include "support/QtPrinters.h"
#include "support/StubProgram.h"

#include "timing/Timing.h"
#include "web/frame/WebTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace vorn::test {

namespace {

class UpdatesAtQuit : public UpdaterFixture {
protected:
    UpdatesAtQuit()
    {
        for (const char* program : {"AFUWINx64", "function/EC/Flasko", "function/MCU/stm32flash",
                                    "function/Driver/IntelAIBoost/IntelAIBoostInstallScript.sh",
                                    "function/Driver/NVIDIAGeforceRTX5060Ti/VornGraphicsDriverPatch/talvex-nv-43-fix.sh"}) {
            install.writeFile(program, "#!/bin/sh\necho " + QByteArray(program) + " >> '" + install.filePath("started").toUtf8() + "'\n");
            QFile::setPermissions(install.filePath(program), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
        }
        install.writeFile("bios_v1.62.bin", "image");
        install.writeFile("function/EC/EC_V1.2.bin", "image");
        install.writeFile("function/EC/uiset.ini", "[Info]\r\nBinName=OLD\r\nEND");
        install.writeFile("function/MCU/dock_v2.bin", "firmware");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Bios, "bios_v1.62.bin");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Ec, "EC_V1.2.bin");
        vorn::web::setVersionName(vorn::web::UpdateKind::Ec, "1.2");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, "dock_v2.bin");
        install.writeFile("Vorn_v1.62.7z", "7z archive");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::App, "Vorn_v1.62.7z");
    }

    // The programs that ran, a line each.
    QString started() const
    {
        return QFile::exists(install.filePath("started")) ? QString::fromUtf8(install.readFile("started")) : QString();
    }

    StubProgram sevenZip{install.filePath("7z/7z")};
    StubProgram updateTool{install.filePath("appUpdate3/VornAppUpdateTool")};
};

TEST_F(UpdatesAtQuit, NothingIsFlashedOnTheWayOut)
{
    // The quit comes while the BIOS update prepares its flash.
    QTimer::singleShot(0, [this] {
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        updater->biosUpdate();
    });
    QCoreApplication::exec();
    EXPECT_EQ(takeEvents(), QStringList({"parkSleepButton", "restoreSleepButton"}));

    // Asked for once the quit has begun.
    updater->biosUpdate();
    EXPECT_EQ(OtaUpdater::mcuUpdateProcess(), -1);
    EXPECT_EQ(OtaUpdater::driverUpdateProcess(17), -1);
    OtaUpdater::driverPatchUpdateProcess(20);
    bool ecRunOver = false;
    updater->ecUpdate();
    updater->afterEcUpdate([&](bool) { ecRunOver = true; });
    EXPECT_TRUE(waitUntil([&] { return ecRunOver; }));
    // Nor is the application handed to the update tool.
    updater->appUpdateThread();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    EXPECT_FALSE(takeEvents().contains("quitApplication"));
    EXPECT_FALSE(QFile::exists(install.filePath("path.txt")));
    EXPECT_TRUE(updateTool.runs().isEmpty());

    EXPECT_EQ(started(), QString());
    EXPECT_TRUE(restarts.requests().isEmpty());
}

class FlashersAtQuit : public UpdatesAtQuit {
protected:
    // A flasher that writes a line a second, on its output and its error
    // output, for three seconds, then its verdict, and leaves its last words
    // where this test's own process finds them (the program that runs it is
    // this test run again, in its own installation).
    void flasher(const QString& relative)
    {
        install.writeFile(relative, "#!/bin/sh\nfor s in 1 2 3; do echo \"flashing $s\"; echo \"block $s\" >&2; sleep 1; done\n"
                                    "echo 'Process completed.'\necho done > \"$FLASHER_VERDICT\"\n");
        QFile::setPermissions(install.filePath(relative), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    }

    // The program flashes, and once the bound of the flash has passed (half
    // a second here) it quits; the flasher lives to its end.
    void flashThenQuit(const QString& program, int boundMs, const std::function<void()>& flash)
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        flasher(program);
        // The program that quits runs this test again: it takes the verdict's
        // place from this run.
        if (!qEnvironmentVariableIsSet("FLASHER_VERDICT"))
            qputenv("FLASHER_VERDICT", install.filePath("verdict").toUtf8());
        const QString verdict = qEnvironmentVariable("FLASHER_VERDICT");
        EXPECT_EXIT(
            {
                vorn::timing::setScale(500.0 / boundMs);
                flash();
                // Its installation folder goes with it; the flasher runs on.
                QDir(install.path()).removeRecursively();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(verdict); }, 10000)) << "the flasher did not live to its end";
        qunsetenv("FLASHER_VERDICT");
    }
};

TEST_F(FlashersAtQuit, TheBiosUtilityPastItsBoundOutlivesTheProgram)
{
    flashThenQuit("AFUWINx64", vorn::web::timing::biosFlashRunBoundMs, [this] { updater->biosUpdate(); });
}

TEST_F(FlashersAtQuit, FlaskoPastItsBoundOutlivesTheProgram)
{
    flashThenQuit("function/EC/Flasko", vorn::web::timing::ecFlashToolRunBoundMs, [this] {
        bool over = false;
        updater->ecUpdate();
        updater->afterEcUpdate([&](bool) { over = true; });
        waitUntil([&] { return over; }, 10000);
    });
}

} // namespace

} // namespace vorn::test
