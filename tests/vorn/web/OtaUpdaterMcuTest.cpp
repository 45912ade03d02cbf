// The accessory firmware update: the flasher's retries, the result handler's
// order, and the graphics dock's update carried across a restart in its flag files.
#include "UpdaterFixture.h"

#include "web/updates/KeptUpdateNames.h"

#include "core/zuno/DownloadedMcuFile.h"

#include "programs/RecordingProcessLauncher.h"
#include "support/EventWaits.h"

#include "timing/Timing.h"
#include "web/frame/WebTiming.h"

#include <QFile>
#include <QSettings>

namespace vorn::test {

namespace {

using vorn::programs::LaunchResult;
using vorn::programs::RecordingProcessLauncher;

// The recording launcher stands in for the program's own, so the flasher and the restart script
// are noted as calls and never run. Each test starts with a non-empty image in the MCU folder and
// its name kept as the Mcu package.
class OtaUpdaterMcu : public UpdaterFixture {
protected:
    OtaUpdaterMcu()
    {
        vorn::programs::setLauncher(&launcher);
        install.writeFile("function/MCU/dock_v2.bin", "firmware");
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, "dock_v2.bin");
    }
    // The launcher is a member, so the global pointer to it is cleared here, before it is
    // destroyed.
    ~OtaUpdaterMcu() override { vorn::programs::setLauncher(nullptr); }

    RecordingProcessLauncher launcher;
};

// Each case queues one result per expected try. With {fail, ok} the first run fails, the second
// succeeds, and the result is 0 after two calls; three failures give -1 and no fourth call.
TEST_F(OtaUpdaterMcu, FlashIsTriedAtMostThreeTimesAndErrorOutputIsFailure)
{
    const LaunchResult ok = RecordingProcessLauncher::exited(0, "Wrote and verified\n");
    // The exit code is 0 here, so only the error output can make this run count as failed.
    const LaunchResult fail = RecordingProcessLauncher::exited(0, {}, "Failed to init device.\n");
    LaunchResult stuck;
    stuck.started = true;
    struct Case {
        QList<LaunchResult> runs;
        int result;
        int runCount;
    } cases[] = {
        {{fail, fail, fail}, -1, 3},
        {{fail, ok}, 0, 2},
        {{ok}, 0, 1},
        // A flasher that cannot start, or fails without a word, has not flashed.
        {{RecordingProcessLauncher::notStarted(), ok}, 0, 2},
        {{RecordingProcessLauncher::exited(1), RecordingProcessLauncher::exited(1), RecordingProcessLauncher::exited(1)}, -1, 3},
        // One that outlasted its bound was stopped unfinished.
        {{stuck, ok}, 0, 2},
        {{stuck, stuck, stuck}, -1, 3},
    };
    for (const Case& c : cases) {
        // Calls of the previous case would otherwise add to this one's count.
        launcher.clear();
        for (const LaunchResult& run : c.runs)
            launcher.queueResult(run);
        EXPECT_EQ(OtaUpdater::mcuUpdateProcess(), c.result);
        const auto calls = launcher.calls();
        ASSERT_EQ(calls.size(), c.runCount);
        EXPECT_EQ(calls.first().request.program, "./function/MCU/stm32flash.exe");
        // The image goes by its bare name because the flasher's working directory is the MCU
        // folder.
        EXPECT_EQ(calls.first().request.arguments,
                  QStringList({"-w", "dock_v2.bin", "-v", "-g", "0x0", "/dev/ttyS0"}));
        EXPECT_EQ(calls.first().request.workingDirectory, "./function/MCU");
        EXPECT_EQ(calls.first().timeoutMs, vorn::timing::scaled(vorn::web::timing::mcuFlashRunBoundMs));
    }
}

TEST_F(OtaUpdaterMcu, ImagesThatCannotBeFlashedAreRefusedUnflashed)
{
    install.writeFile("function/MCU/empty.bin", "");
    for (const char* name : {"", "missing.bin", "empty.bin", "../dock_v2.bin", "-v.bin"}) {
        vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, name);
        EXPECT_EQ(OtaUpdater::mcuUpdateProcess(), -1) << name;
    }
    // Three failed tries also return -1, so only the empty call list shows that the refusal came
    // before the first try.
    EXPECT_TRUE(launcher.calls().isEmpty());
}

TEST_F(OtaUpdaterMcu, ResultsComeFirstThenTheSleepButtonThenTheUpdateModeIsLeft)
{
    launcher.queueResult(RecordingProcessLauncher::exited(0));
    updater->mcuUpdate();
    // The wait is for the last event of the sequence; stopping at the first one could compare a
    // list that is still growing.
    ASSERT_TRUE(waitUntil([&] { return events.contains("send requestLeaveMcuUpdateMode"); }));
    EXPECT_EQ(takeEvents(), QStringList({"mcuUpdateResultNotify(1)", "stopProgressBar()", "restoreSleepButton",
                                         "send requestLeaveMcuUpdateMode"}));

    // A failed update uses up all three tries, so each needs its own result. The notification then
    // carries 0 for failure and 1 for success, the reverse of a process result, where 0 is
    // success.
    for (int i = 0; i < 3; ++i)
        launcher.queueResult(RecordingProcessLauncher::exited(0, {}, "timeout\n"));
    updater->mcuUpdate();
    ASSERT_TRUE(waitUntil([&] { return events.contains("send requestLeaveMcuUpdateMode"); }));
    EXPECT_EQ(takeEvents(), QStringList({"mcuUpdateResultNotify(0)", "stopProgressBar()", "restoreSleepButton",
                                         "send requestLeaveMcuUpdateMode"}));
    // No restart of its own: a graphics dock's comes from the pipe client.
    EXPECT_TRUE(restarts.requests().isEmpty());

    updater->requestMcuUpdate();
    EXPECT_EQ(takeEvents(), QStringList({"parkSleepButton", "send requestEnterMcuUpdateMode"}));
}

// The request leaves its flag files behind, the begin check announces the pending update without
// using it up, and the second check takes the file name back, deletes the file and enters the
// update mode.
TEST_F(OtaUpdaterMcu, GraphicsDockUpdateIsResumedOnceAfterTheRestart)
{
    updater->requestGraphicsMcuUpdate();
    EXPECT_EQ(takeEvents(), QStringList({"send requestBeginGraphicsMcuUpdate", "quitAppBeforeRestart"}));
    ASSERT_EQ(launcher.calls().size(), 1);
    EXPECT_TRUE(launcher.calls().first().detached);
    EXPECT_EQ(launcher.calls().first().request.program, "./restartMcu.bat");
    EXPECT_EQ(QSettings("restartGpuFlag.ini", QSettings::IniFormat).value("restartGpuFlag").toBool(), true);

    // Emptying the kept name imitates its loss in the restart, so the name found afterwards can
    // only come from the flag file.
    vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, {});
    restartProgram();
    updater->checkFlagForGraphicsMcuUpdateBegin();
    updater->checkFlagForGraphicsMcuUpdateBegin();
    EXPECT_EQ(takeEvents(), QStringList({"showGraphicsMcuUpdatePopupBegin()", "showGraphicsMcuUpdatePopupBegin()"}));
    EXPECT_EQ(QSettings("graphicsMcuUpdate.ini", QSettings::IniFormat).value("graphicsMcuUpdateFlag").toString(),
              "dock_v2.bin");

    updater->checkFlagForGraphicsMcuUpdate();
    EXPECT_EQ(takeEvents(), QStringList({"send requestEnterMcuUpdateMode"}));
    EXPECT_FALSE(QFile::exists("graphicsMcuUpdate.ini"));
    EXPECT_EQ(vorn::web::packageFileName(vorn::web::UpdateKind::Mcu), "dock_v2.bin");

    // With the file gone nothing is resumed again, and the two checks together yield just the
    // application check.
    updater->checkFlagForGraphicsMcuUpdate();
    updater->checkFlagForGraphicsMcuUpdateBegin();
    EXPECT_EQ(takeEvents(), QStringList({"checkAppUpdateBegin()"}));
}

TEST_F(OtaUpdaterMcu, AnEmptyPendingValueEndsTheUpdatePopUpAndNoApplicationCheckFollows)
{
    // The temporary settings object writes its file when destroyed at the end of this statement,
    // before the checks read it. A key with an empty value still counts as pending for the pop-up,
    // but names no image to flash.
    QSettings("graphicsMcuUpdate.ini", QSettings::IniFormat).setValue("graphicsMcuUpdateFlag", "");
    updater->checkFlagForGraphicsMcuUpdateBegin();
    updater->checkFlagForGraphicsMcuUpdate();
    EXPECT_FALSE(QFile::exists("graphicsMcuUpdate.ini"));
    EXPECT_EQ(takeEvents(), QStringList({"showGraphicsMcuUpdatePopupBegin()", "stopProgressBar()"}));
}

TEST_F(OtaUpdaterMcu, TheDownloadedFirmwareIsTheOneTheZunoUpdateNames)
{
    // No such file is created: the name alone passes from the web side to the core.
    vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, "zuno_v4.bin");
    EXPECT_EQ(vorn::core::downloadedMcuFileName(), "zuno_v4.bin");
}

} // namespace

} // namespace vorn::test
