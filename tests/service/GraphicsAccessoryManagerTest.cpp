// The graphics card's engage, disengage, bans and power events against the
// simulated EC, a JSON device tree, scripted sessions and the dialog double.
#include "GraphicsCardFixture.h"

#include "ecmap/EcRegisterMap.h"
#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QMetaObject>

using namespace vorn::service::test;
using vorn::session::SessionScript;
namespace ec = vornDeviceInfos::ec;

namespace {

// The entry point that a row exercises. Event goes through the EC's event register, Suspend and
// Shutdown are queued to the main thread, and the others are direct calls.
enum class Action { First, Connect, Event, Suspend, Shutdown, McuBan };

struct Case {
    const char* name;
    Action action;
    CardSetup card;
    QStringList expectedTimeline;
    // The states reported, in order; an empty list means that nothing may be reported.
    std::vector<int> expectedReports;
    // The value of gpuActiveStatusFlag after the action; active and done below are the flags'
    // values before it.
    bool expectActive = false;
    // Before the action.
    bool active = false;
    bool done = false;
    // 0 raises no event. The data tells a press of the key from other causes: a disengage without
    // it only reports the state.
    int event = 0;
    int eventData = 0;
    // What the dialog double exits with. Only 1 agrees to the disengage; 0 and 2 both leave the
    // card engaged.
    int dialogExit = 0;
    // The dialogs that really started. This can differ from the timeline: when the process cannot
    // be created, the timeline has the attempt and this list is empty.
    QStringList expectedDialogs = {};
    SessionScript session = {};
    int accessory = ec::ACCESSORY_GRAPHICS;
    bool controlCentreRuns = false;
    // No row overrides this: an engage that fails, for example at enabling the card, still ends
    // with the done flag set while the active flag stays false.
    bool expectDone = true;
};

// GoogleTest finds this by its name and prints the row's name in messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

CardSetup card(bool started)
{
    CardSetup setup;
    setup.started = started;
    return setup;
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything. It
// runs last and can override the started value.
CardSetup cardWith(void (*change)(CardSetup&), bool started = false)
{
    CardSetup setup = card(started);
    change(setup);
    return setup;
}

const char* const kQuestion = "--disengaged-graphics";

// Built when the cases are, after the run's time scale is known.
// Engage: 3000 ms, the checks, the card, 2000 ms, its audio.
QStringList engageStopped()
{
    // The times are totals, not pauses: the card at 3000 ms, then 2000 ms more give 5000 for its
    // audio.
    return {at(3000, "enable " + kGpu), at(5000, "property " + kAudio + " 18/1/1/0")};
}

// Disable after the push: the card, 500 ms, its audio; from the push on.
QStringList banned()
{
    // The push has no time of its own; the disable follows it at 0.
    return {"push", at(0, "disable " + kGpu), at(500, "property " + kAudio + " 18/2/1/0")};
}

QStringList asked()
{
    return {at(0, "dialog --disengaged-graphics")};
}

// Disengage: the question, the push, 2000 ms, the card, 500 ms, its audio.
QStringList disengaged()
{
    // The 2000 ms lie between the push and the card's disable; the audio follows at 2000 + 500 =
    // 2500.
    return asked() + QStringList{"push", at(2000, "disable " + kGpu), at(2500, "property " + kAudio + " 18/2/1/0")};
}

std::vector<Case> cases()
{
    const QString audioOn = "property " + kAudio + " 18/1/1/0";
    // In the reset row the audio's enable fails at 5000; the reset then switches it off at 5800
    // and on again 1000 ms later, at 6800.
    const QString audioOff = "property " + kAudio + " 18/2/1/0";
    // With three failed disables, card and audio are tried at 2000 and 2500, at 3000 and 3500, and
    // at 4000 and 4500. The failure dialog then comes at once, at 4500, and the card still counts
    // as engaged.
    const QString disable = "disable " + kGpu;
    // The rows are positional: after the reports come expectActive, active, done, event,
    // eventData, dialogExit, the dialogs, the session, the accessory and controlCentreRuns. A row
    // that needs a late field has to spell out the defaults before it. While the control centre
    // runs, a driver problem is reported but no dialog is opened.
    return {
        {"EngageEnablesCardThenAudio", Action::First, card(false), engageStopped(), {7}, true},
        {"StartedCardIsNotEnabledAgainButAudioIs", Action::First, card(true), {at(5000, audioOn)}, {7}, true},
        {"NoAudioDeviceIsSuccess", Action::Connect, cardWith([](CardSetup& c) { c.audio = false; }),
         {at(3000, "enable " + kGpu)}, {7}, true},
        // The audio function's enable fails and leaves its problem: it is reset.
        {"AudioWithAProblemIsReset", Action::First,
         cardWith([](CardSetup& c) { c.audioProblem = 10; c.audioEnableFailures = 1; }),
         engageStopped() + QStringList{at(5800, audioOff), at(6800, audioOn)}, {7}, true},
        {"Problem28CountsAsRunning", Action::First, cardWith([](CardSetup& c) { c.problem = 28; }), engageStopped(), {7}, true},
        {"NoDriverTellsTheUser", Action::First, cardWith([](CardSetup& c) { c.description = "Microsoft Basic Display Adapter"; }),
         {at(3000, "dialog --graphics-driver-error")}, {1}, false, false, false, 0, 0, 2, {"--graphics-driver-error"}},
        {"NoDriverWhileTheControlCentreRuns", Action::First,
         cardWith([](CardSetup& c) { c.description = "Microsoft Basic Display Adapter"; }), {}, {1}, false, false, false, 0, 0, 2,
         {}, {}, ec::ACCESSORY_GRAPHICS, true},
        {"Problem43AsksForThePatch", Action::First, cardWith([](CardSetup& c) { c.problem = 43; }),
         {at(3000, "dialog --graphics-patch-error")}, {3}, false, false, false, 0,
         0, 2, {"--graphics-patch-error"}},
        {"Problem31WhileTheControlCentreRuns", Action::Connect, cardWith([](CardSetup& c) { c.problem = 31; }), {}, {3}, false,
         false, false, 0, 0, 2, {}, {}, ec::ACCESSORY_GRAPHICS, true},
        {"NoDeviceListNoReport", Action::First, cardWith([](CardSetup& c) { c.listUnavailable = true; }), {}, {}},
        {"FailedEnableNoReport", Action::First, cardWith([](CardSetup& c) { c.enableFailures = 1; }),
         {at(3000, "enable " + kGpu)}, {}},
        {"SecondDockUses5060", Action::First,
         cardWith([](CardSetup& c) { c.description = "NVIDIA GeForce RTX 5060 Ti"; }), engageStopped(), {7}, true, false, false, 0,
         0, 0, {}, {}, ec::ACCESSORY_GRAPHICS_CIRRA},
        {"DisengageIgnoredWhileNotEngaged", Action::Event, card(true), {}, {}, false, false, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1},
        {"DisengageWithoutTheKeyReportsTheState", Action::Event, card(true), {}, {7}, true, true, true,
         ec::APP_EVENT_GPU_DISENGAGE, 0, 1},
        {"DisengageAgreed", Action::Event, card(true), disengaged(), {3}, false, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {kQuestion}},
        {"DisengageDeclined", Action::Event, card(true), asked(), {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 0, {kQuestion}},
        {"DialogExitCode2IsIgnored", Action::Event, card(true), asked(), {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 2, {kQuestion}},
        {"ThreeFailedDisables", Action::Event, cardWith([](CardSetup& c) { c.disableFailures = 3; }, true),
         disengaged() + QStringList{at(3000, disable), at(3500, audioOff), at(4000, disable), at(4500, audioOff),
                                    at(4500, "dialog --graphics-disengaged-failed")},
         {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE, ec::APP_EVENT_DATA_BY_KEY, 1,
         {kQuestion, "--graphics-disengaged-failed"}},
        {"NoActiveSessionDeclines", Action::Event, card(true), {}, {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {}, SessionScript{0, vorn::session::kNoActiveSession}},
        {"NoUserTokenDeclines", Action::Event, card(true), {}, {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {}, SessionScript{0, 1, true}},
        {"NoPrimaryTokenDeclines", Action::Event, card(true), {}, {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {}, SessionScript{0, 1, false, true}},
        {"ProcessNotCreatedDeclines", Action::Event, card(true), asked(), {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {}, SessionScript{0, 1, false, false, true}},
        {"ExitCodeUnreadDeclines", Action::Event, card(true), asked(), {}, true, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {kQuestion}, SessionScript{0, 1, false, false, false, true}},
        {"UserSessionAsksAsChild", Action::Event, card(true), banned(), {3}, false, true, true, ec::APP_EVENT_GPU_DISENGAGE,
         ec::APP_EVENT_DATA_BY_KEY, 1, {kQuestion}, SessionScript{2}},
        {"ConnectEventEngages", Action::Event, card(false),
         {at(0, "enable " + kGpu), at(2000, "property " + kAudio + " 18/1/1/0")}, {7}, true, false, false, ec::APP_EVENT_GPU_CONNECT},
        {"BanEventDisablesWithoutReport", Action::Event, card(true), banned(), {}, false, true, true, ec::APP_EVENT_GPU_BAN},
        {"McuUpdateBanWithoutPush", Action::McuBan, card(true),
         {at(3000, disable), at(3500, audioOff)}, {}, false, true, true},
        {"SuspendDisables", Action::Suspend, card(true),
         {at(0, disable), at(500, audioOff)}, {}, false, true, true},
        {"SuspendWithTheDockLeavesTheCard", Action::Suspend, card(true), {}, {}, true, true, true, 0, 0, 0, {}, {},
         ec::ACCESSORY_DOCK},
        {"ShutdownDisables", Action::Shutdown, card(true),
         {at(0, disable), at(500, audioOff)}, {}, false, true, true},
    };
}

class GraphicsCardFlows : public GraphicsCardFixture, public ::testing::WithParamInterface<Case> {};

// Called for Suspend and Shutdown only; any other action would be given the shutdown slot.
const char* slotOf(Action action)
{
    return action == Action::Suspend ? "prepareForSuspend" : "handleShutdown";
}

TEST_P(GraphicsCardFlows, RunsAsSpecified)
{
    const Case& c = GetParam();
    prepare(c.card, c.accessory, c.session, c.dialogExit);
    setControlCentreRunning(c.controlCentreRuns);
    manager.gpuActiveStatusFlag = c.active;
    manager.gpuActiveProcessDoneFlag = c.done;
    // Taken from the row's timeline, so that the wait for the push and the check of pushed() below
    // always agree with it.
    const bool expectPush = c.expectedTimeline.contains("push");
    devices->waitForPushBeforeDisable = expectPush;
    if (c.event != 0) {
        // The event is raised before the observations are cleared, so raising it is not counted as
        // part of the flow.
        run(QStringLiteral("event %1 %2").arg(c.event).arg(c.eventData).toLatin1().constData());
    }
    clearObservations();
    // The event's own EC reads move the clock: its flow's times count from its first step.
    devices->start = c.action == Action::Event ? std::nullopt : std::optional(vorn::timing::nowMs());

    switch (c.action) {
    case Action::First:
        manager.gpuActiveProcessFirst();
        break;
    case Action::Connect:
        manager.handleGraphicsConnectSignal();
        break;
    case Action::Event:
        manager.handleEcAppEvent();
        // A handled event is cleared from the register, or the next pass would handle it again.
        EXPECT_EQ(ask("get 0x04A4"), "0");
        break;
    case Action::McuBan:
        manager.banGpuForMcuUpdate();
        break;
    case Action::Suspend:
    case Action::Shutdown:
        // The service's control handler queues them to the main thread.
        QMetaObject::invokeMethod(&manager, slotOf(c.action), Qt::QueuedConnection);
        // Nothing may have happened yet: the slot has to wait for the event loop and must not run
        // inside the invoke.
        EXPECT_TRUE(timeline().isEmpty());
        QCoreApplication::processEvents();
        // The changes are made by the time processEvents returns, and on this thread, so the
        // timeline can be compared without waiting.
        EXPECT_FALSE(devices->changedOffMainThread);
        break;
    }

    EXPECT_EQ(timeline(), c.expectedTimeline);
    EXPECT_EQ(reportedStates(), c.expectedReports);
    EXPECT_EQ(dialogFlags(), c.expectedDialogs);
    EXPECT_EQ(pushed(), expectPush);
    EXPECT_EQ(manager.gpuActiveStatusFlag, c.expectActive);
    EXPECT_EQ(manager.gpuActiveProcessDoneFlag, c.expectDone);
    // Whatever way the flow ended, declined and failed ones included, it must have given back the
    // EC lock.
    EXPECT_TRUE(ecLockFree());
}

// The row's name becomes part of the test's name, so it has to be unique and may contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicsCardFlows, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using GraphicsCardEventRace = GraphicsCardFixture;

// The EC raises the dock's key between the service's read of an empty event
// register and its next access: the event must survive for the next pass.
TEST_F(GraphicsCardEventRace, EventRaisedJustAfterAnEmptyReadIsHandledNextPass)
{
    // The dialog's exit code 1 agrees to the disengage, so a handled event runs the whole flow.
    prepare(card(true), ec::ACCESSORY_GRAPHICS, {}, 1);
    manager.gpuActiveStatusFlag = true;
    manager.gpuActiveProcessDoneFlag = true;
    devices->waitForPushBeforeDisable = true;
    // The simulated EC puts the event in only after the service has read the register, so that
    // read still returns the empty value.
    run(QStringLiteral("event-after-read 0x04A4 %1 %2")
            .arg(ec::APP_EVENT_GPU_DISENGAGE)
            .arg(ec::APP_EVENT_DATA_BY_KEY)
            .toLatin1()
            .constData());

    // This pass sees no event. If it cleared the register all the same, it would wipe out the
    // event that has just arrived.
    manager.handleEcAppEvent();
    EXPECT_EQ(ask("get 0x04A4"), std::to_string(ec::APP_EVENT_GPU_DISENGAGE));
    EXPECT_TRUE(timeline().isEmpty());

    devices->start = std::nullopt; // the flow's times count from its first step
    manager.handleEcAppEvent();
    EXPECT_TRUE(log.hasLine("GraphicsActive_log & GraphicsDisengaged_log: ecAppEvent is 0x11."));
    // The second pass runs the same full flow as an event that was there from the start.
    EXPECT_EQ(timeline(), disengaged());
    EXPECT_EQ(dialogFlags(), QStringList{kQuestion});
    EXPECT_EQ(ask("get 0x04A4"), "0");
    EXPECT_FALSE(manager.gpuActiveStatusFlag);
    EXPECT_TRUE(ecLockFree());
}

using GraphicsCardResume = GraphicsCardFixture;

// The engage after a resume waits 2000 ms in the main thread, then runs on a
// pool thread (taking the EC lock per report) and leaves both flags alone.
TEST_F(GraphicsCardResume, EngagesOffTheMainThreadAfterTheDelay)
{
    CardSetup second = card(false);
    second.description = "NVIDIA GeForce RTX 5060 Ti";
    prepare(second, ec::ACCESSORY_GRAPHICS_CIRRA, {}, 0);
    QMetaObject::invokeMethod(&manager, "handleResume", Qt::QueuedConnection);
    // The work goes on in another thread, so the results may be compared only after this line,
    // which is logged with the flow's result.
    ASSERT_TRUE(vorn::test::waitUntil([this] { return log.hasLine("PowerEvent: handleResume result 0"); }));
    EXPECT_EQ(timeline(), engageStopped());
    EXPECT_EQ(reportedStates(), std::vector<int>{7});
    // Both sides are checked: every device change must be made off the main thread, not just one
    // of them.
    EXPECT_TRUE(devices->changedOffMainThread);
    EXPECT_FALSE(devices->changedOnMainThread);
    // The engage succeeded and reported 7, yet both flags keep their values, unlike after
    // gpuActiveProcessFirst, which sets them.
    EXPECT_FALSE(manager.gpuActiveStatusFlag);
    EXPECT_FALSE(manager.gpuActiveProcessDoneFlag);
    EXPECT_TRUE(ecLockFree());
}

TEST_F(GraphicsCardResume, SkipsWithoutAGraphicsDock)
{
    prepare(card(false), ec::ACCESSORY_ZUNO, {}, 0);
    QMetaObject::invokeMethod(&manager, "handleResume", Qt::QueuedConnection);
    // Waiting for the skip message gives the empty timeline below its meaning; checked earlier, it
    // would be empty in any case.
    ASSERT_TRUE(vorn::test::waitUntil(
        [this] { return log.hasLine("PowerEvent: handleResume model is not 4060/5060, skip GPU resume handling."); }));
    EXPECT_TRUE(timeline().isEmpty());
}

using GraphicsServiceGui = GraphicsCardFixture;

// A command line the session start would cut is not run at all.
TEST_F(GraphicsServiceGui, OverlongCommandLineIsNotRun)
{
    prepare(card(true), ec::ACCESSORY_GRAPHICS, {}, 1);
    // The dialog double would exit with 1, so the 0 shows that it was not run; to a caller this is
    // the same answer as a declined question.
    EXPECT_EQ(manager.runVornServiceGui(QString(260, QLatin1Char('x'))), 0);
    EXPECT_TRUE(dialogFlags().isEmpty());
    // The refusal comes before the session is asked to start anything.
    EXPECT_FALSE(sessions->calls().join(' ').contains("run"));
}

} // namespace
