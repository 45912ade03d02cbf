/*
 * Checks the actions that reach outside the program: switching the displays, opening a settings
 * page and restarting the machine. No command is really started, because a recording launcher
 * takes the place of the real one and the tests read back the program, the arguments and whether
 * the start was detached. The process-wide objects are asked only after the test has made sure
 * that system power is not allowed, in which case they are recorders too. The simulated restart is
 * checked through the file it writes.
 */
#include "programs/RecordingProcessLauncher.h"
#include "system/DisplayPower.h"
#include "system/MachineRestart.h"
#include "system/ShellPages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorn::system;
using vorn::programs::RecordingProcessLauncher;

namespace {

// The launcher is set for the whole process but lives in the fixture. TearDown has to take it back
// before the fixture is destroyed, or later tests would start programs through a dangling pointer.
class WithRecordingLauncher : public ::testing::Test {
protected:
    void SetUp() override { vorn::programs::setLauncher(&launcher); }
    void TearDown() override { vorn::programs::setLauncher(nullptr); }
    RecordingProcessLauncher launcher;
};

} // namespace

TEST(DisplayPower, WithoutTheInstallationsSwitchNothingIsSwitched)
{
    // Must hold before anything else is asked, since the object handed out depends on it. The cast
    // then shows that it is the recording one.
    ASSERT_FALSE(systemPowerAllowed());
    EXPECT_NE(dynamic_cast<RecordingDisplayPower*>(&displayPower()), nullptr);

    RecordingDisplayPower recorder;
    recorder.setDisplayPower(DisplayState::Off);
    recorder.setDisplayPower(DisplayState::On);
    EXPECT_EQ(recorder.requests(), (QList<DisplayState>{DisplayState::Off, DisplayState::On}));
}

TEST_F(WithRecordingLauncher, XsetForcesTheDisplaysOnOrOff)
{
    XsetDisplayPower xset;
    xset.setDisplayPower(DisplayState::Off);
    xset.setDisplayPower(DisplayState::On);
    const auto calls = launcher.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].request.program, "xset");
    EXPECT_EQ(calls[0].request.arguments, (QStringList{"dpms", "force", "off"}));
    EXPECT_EQ(calls[1].request.arguments, (QStringList{"dpms", "force", "on"}));
    EXPECT_TRUE(calls[1].detached);
}

TEST_F(WithRecordingLauncher, ShellPagesOpenWithTheDesktopsHandler)
{
    EXPECT_TRUE(openShellPage("ms-settings:display"));
    // From here on the launcher reports that a detached start failed. It still records the call,
    // which is why two calls are expected below.
    launcher.setDetachedStarts(false);
    EXPECT_FALSE(openShellPage("ms-settings:privacy-webcam"));
    const auto calls = launcher.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].request.program, "xdg-open");
    EXPECT_EQ(calls[0].request.arguments, QStringList{"ms-settings:display"});
    EXPECT_TRUE(calls[0].detached);
}

TEST(MachineRestart, WithoutTheInstallationsSwitchARestartIsOnlyRecorded)
{
    // This has to stay an ASSERT ahead of the restart call: if system power were allowed, the call
    // below could restart the machine that runs the tests.
    ASSERT_FALSE(systemPowerAllowed());
    auto* recorder = dynamic_cast<RecordingMachineRestart*>(&machineRestart());
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(machineRestart().restart(3));
    EXPECT_EQ(recorder->requests(), QList<int>{3});
}

// shutdown takes its delay in minutes, so the seconds are rounded to the nearest one: 29 gives +0,
// 30 gives +1 and 300 gives +5. A delay under half a minute thus becomes an immediate restart.
TEST_F(WithRecordingLauncher, ShutdownCountsTheDelayInWholeMinutes)
{
    ShutdownMachineRestart shutdown;
    for (int seconds : {3, 29, 30, 300})
        EXPECT_TRUE(shutdown.restart(seconds));
    // The failed start is recorded as well and adds the fifth entry, the last "+0", to the list
    // below.
    launcher.setDetachedStarts(false);
    EXPECT_FALSE(shutdown.restart(3));

    QStringList minutes;
    for (const auto& call : launcher.calls()) {
        EXPECT_EQ(call.request.program, "shutdown");
        EXPECT_TRUE(call.detached);
        EXPECT_EQ(call.request.arguments.value(0), "-r");
        minutes.append(call.request.arguments.value(1));
    }
    EXPECT_EQ(minutes, (QStringList{"+0", "+0", "+1", "+5", "+0"}));
}

// Each request is a whole line of the simulated system's request file, after
// what others asked before; the restart is recorded in the log as before.
TEST(MachineRestart, TheSimulatedSystemIsAskedThroughItsRequestFile)
{
    QTemporaryDir folder;
    const QString requests = folder.filePath("restart-requests");
    // The file starts with a request from someone else, so a restart that overwrote the file
    // instead of appending to it would be noticed.
    QFile earlier(requests);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("restart 5\n");
    earlier.close();

    SimulatedMachineRestart simulated(requests);
    EXPECT_TRUE(simulated.restart(3));
    QFile file(requests);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "restart 5\nrestart 3\n");

    // The parent folder does not exist, so the file cannot be opened, and the caller must learn
    // that the request was not made.
    SimulatedMachineRestart unwritable(folder.filePath("no such folder/restart-requests"));
    EXPECT_FALSE(unwritable.restart(3));
}
