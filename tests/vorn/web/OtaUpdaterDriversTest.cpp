// Driver installs with stand-in scripts in the drivers' folder: the type's
// script run in its folder and its exit code reported, types without a
// script refused, the NVIDIA patch started and left to run, the restart.
#include "UpdaterFixture.h"

#include "web/drivers/DriverScripts.h"

#include "support/EventWaits.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include "timing/Timing.h"
#include "web/frame/WebTiming.h"

#include <QDir>
#include <QFile>

#include <signal.h>

namespace vorn::test {

namespace {

class OtaUpdaterDrivers : public UpdaterFixture {
protected:
    void script(const QString& relative, const QByteArray& body)
    {
        install.writeFile(relative, "#!/bin/sh\n" + body);
        QFile::setPermissions(install.filePath(relative), QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
    }

    QStringList runInstall(int driverType)
    {
        updater->driverUpdateThread(driverType);
        EXPECT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
        return takeEvents();
    }
};

TEST_F(OtaUpdaterDrivers, ScriptsOfTheTypes)
{
    const std::pair<int, const char*> cases[] = {
        {14, "function/Driver/IntelSmartSoundBUS/IntelSmartSoundBUSInstallScript.bat"},
        {16, "function/Driver/NVIDIAGeforceRTX4060Ti/VornGraphicsDriver/VornGraphicsDriverInstallScript.bat"},
        {18, "function/Driver/IntelPMTDriver/IntelPMTDriverInstall.bat"},
        {20, "function/Driver/NVIDIAGeforceRTX5060Ti/VornGraphicsDriver/VornGraphicsDriverInstallScript.bat"},
        {4, ""}, {0, ""}, {21, ""},
    };
    for (const auto& [type, path] : cases)
        EXPECT_EQ(vorn::web::driverInstallScript(type), path) << type;
    EXPECT_EQ(vorn::web::driverPatchScript(20),
              "./function/Driver/NVIDIAGeforceRTX5060Ti/VornGraphicsDriverPatch/talvex-nv-43-fix.bat");
    EXPECT_EQ(vorn::web::driverPatchScript(17), "");
}

TEST_F(OtaUpdaterDrivers, TheScriptRunsInItsFolderAndItsExitCodeIsTheResult)
{
    const QString aiBoost = "function/Driver/IntelAIBoost/IntelAIBoostInstallScript.sh";
    LogCapture log;
    for (int code : {0, 3, 255}) {
        script(aiBoost, "pwd > ran; echo installing AI Boost; echo warning >&2; exit " + QByteArray::number(code) + "\n");
        EXPECT_EQ(runInstall(17), QStringList{QStringLiteral("driverUpdateComplete(17,%1)").arg(code)});
    }
    EXPECT_EQ(install.readFile("function/Driver/IntelAIBoost/ran"), install.filePath("function/Driver/IntelAIBoost").toUtf8() + "\n");
    EXPECT_TRUE(log.contains("installing AI Boost"));
    EXPECT_TRUE(log.contains("warning"));

    // A missing script is the script runner's own failure; a missing folder
    // keeps the runner from starting.
    EXPECT_EQ(runInstall(2), QStringList{"driverUpdateComplete(2,-1)"});
    QDir().mkpath(install.filePath("function/Driver/IntelSerialIO"));
    const QStringList missing = runInstall(2);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing.first().startsWith("driverUpdateComplete(2,")) << missing.first().toStdString();
    for (const char* notTheRunners : {"(2,0)", "(2,-1)"})
        EXPECT_FALSE(missing.first().endsWith(notTheRunners)) << missing.first().toStdString();
}

TEST_F(OtaUpdaterDrivers, AScriptKilledByASignalEndedAbnormally)
{
    // SIGTERM is also the one the script runner itself is told to end by.
    for (const char* signal : {"TERM", "KILL"}) {
        SCOPED_TRACE(signal);
        script("function/Driver/IntelAIBoost/IntelAIBoostInstallScript.sh", QByteArray("kill -") + signal + " $$\n");
        LogCapture log;
        EXPECT_EQ(runInstall(17), QStringList{"driverUpdateComplete(17,-1)"});
        EXPECT_TRUE(log.contains("Installation script ended abnormally:"));
    }
}

// Ended, or ended and not yet reaped by the parent it was left to.
bool processGone(const QByteArray& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

TEST_F(OtaUpdaterDrivers, AScriptThatOutlastsItsBoundFailsAndIsStoppedWithWhatItStarted)
{
    // Its bound of an hour passes in half a second here.
    vorn::timing::setScale(500.0 / vorn::web::timing::driverInstallRunBoundMs);
    // The installer it starts, and the script itself, hang; the installer
    // stays in the script's group, or leaves it for a session of its own,
    // with the script as its parent or, once its starter has gone, none.
    const struct {
        const char* what;
        QByteArray startsInstaller;
    } cases[] = {
        {"in the script's group", "sleep 40 &\necho $! > child\n"},
        {"in a session of its own", "setsid sh -c 'echo $$ > child; exec sleep 40' &\n"},
        {"in a session of its own, its starter gone", "setsid -f sh -c 'echo $$ > child; exec sleep 40'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(install.filePath("function/Driver/IntelAIBoost/child"));
        script("function/Driver/IntelAIBoost/IntelAIBoostInstallScript.sh",
               c.startsInstaller + "while [ ! -s child ]; do sleep 0.01; done\necho $$ > script\nsleep 40\n");
        LogCapture log;
        EXPECT_EQ(runInstall(17), QStringList{"driverUpdateComplete(17,-1)"});
        EXPECT_TRUE(log.contains("Installation script still runs after its time; it is stopped:"));
        for (const char* started : {"script", "child"}) {
            const QByteArray pid = install.readFile("function/Driver/IntelAIBoost/" + QString::fromLatin1(started)).trimmed();
            EXPECT_FALSE(pid.isEmpty()) << started;
            EXPECT_TRUE(waitUntil([&] { return processGone(pid); }, 2000)) << started << " " << pid.constData() << " still runs";
            if (!processGone(pid))
                ::kill(pid.toInt(), SIGKILL);
        }
    }
}

TEST_F(OtaUpdaterDrivers, TypesWithoutAScriptAndScriptsLeadingOutAreRefused)
{
    LogCapture log;
    for (int type : {4, 0, 21})
        EXPECT_EQ(runInstall(type), QStringList{QStringLiteral("driverUpdateComplete(%1,-1)").arg(type)});
    EXPECT_TRUE(log.contains("DriverType: 4 has no installation script."));

    // A script that is a link to one elsewhere is not run.
    script("elsewhere.sh", ": > ran-elsewhere\n");
    QDir().mkpath(install.filePath("function/Driver/IntelPPMDriver"));
    QFile::link(install.filePath("elsewhere.sh"), install.filePath("function/Driver/IntelPPMDriver/IntelPPMDriverInstallScript.sh"));
    EXPECT_EQ(runInstall(19), QStringList{"driverUpdateComplete(19,-1)"});
    EXPECT_FALSE(QFile::exists(install.filePath("ran-elsewhere")));
}

TEST_F(OtaUpdaterDrivers, PatchIsStartedAndLeftToRun)
{
    const QString patch = "function/Driver/NVIDIAGeforceRTX4060Ti/VornGraphicsDriverPatch/talvex-nv-43-fix.sh";
    script(patch, "pwd > patch-started; sleep 0.5; : > patch-ended\n");
    updater->driverPatchUpdateThread(16);
    ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(takeEvents(), QStringList{"driverPatchUpdateComplete()"});
    EXPECT_FALSE(QFile::exists(install.filePath("patch-ended")));
    ASSERT_TRUE(waitUntil([&] { return !install.readFile("patch-started").isEmpty(); }));
    EXPECT_EQ(install.readFile("patch-started"), install.path().toUtf8() + "\n");

    LogCapture log;
    updater->driverPatchUpdateThread(5);
    ASSERT_TRUE(waitUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(takeEvents(), QStringList{"driverPatchUpdateComplete()"});
    EXPECT_TRUE(log.hasLine("OtaUpdater::driverPatchUpdateProcess Paramater Error"));
}

TEST_F(OtaUpdaterDrivers, RestartWindowsRestartsInThreeSeconds)
{
    updater->restartWindows();
    EXPECT_EQ(restarts.requests(), QList<int>{3});
}

} // namespace

} // namespace vorn::test
