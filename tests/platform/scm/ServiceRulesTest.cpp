// The manager's rules that scmd and the fake share: which control reaches a
// service in which state, what the system sends at shutdown, and the choice
// of failure action.
#include "scm/ServiceDatabase.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceRules.h"

#include <gtest/gtest.h>

using namespace vorn::scm;

namespace {

// Sets just the two fields that the control rules are tested on and leaves the rest at their
// defaults.
ServiceStatus statusOf(quint32 state, quint32 accepted)
{
    ServiceStatus s;
    s.currentState = state;
    s.controlsAccepted = accepted;
    return s;
}

// Three things decide the answer: who sends the control, the state of the service and its accepted
// mask. A control that its sender may not send is ERROR_INVALID_PARAMETER, even where state and
// mask would allow it.
TEST(ServiceRulesTest, ControlReachesTheServiceOnlyInAStateAndWithTheBitThatAllowIt)
{
    struct Case {
        quint32 control;
        ControlSource source;
        quint32 state;
        quint32 accepted;
        quint32 expected;
    };
    const auto caller = ControlSource::Caller;
    const auto system = ControlSource::System;
    // The mask bits are 0x1 for stop, 0x2 for pause and continue, 0x4 for shutdown, 0x40 for power
    // events and 0x100 for pre-shutdown. So 0x143 takes all but shutdown, and 0x142 loses stop.
    // Interrogate and the user codes 128 to 255 pass with a mask of 0, while 256 is out of range.
    // A pending state refuses stop although its bit is set.
    const Case cases[] = {
        {SERVICE_CONTROL_STOP, caller, SERVICE_RUNNING, 0x143, NO_ERROR},
        {SERVICE_CONTROL_STOP, caller, SERVICE_RUNNING, 0x142, ERROR_INVALID_SERVICE_CONTROL},
        {SERVICE_CONTROL_STOP, caller, SERVICE_STOPPED, 0x143, ERROR_SERVICE_NOT_ACTIVE},
        {SERVICE_CONTROL_STOP, caller, SERVICE_START_PENDING, 0x143, ERROR_SERVICE_CANNOT_ACCEPT_CTRL},
        {SERVICE_CONTROL_STOP, caller, SERVICE_STOP_PENDING, 0x143, ERROR_SERVICE_CANNOT_ACCEPT_CTRL},
        {SERVICE_CONTROL_STOP, caller, SERVICE_PAUSED, 0x143, NO_ERROR},
        {SERVICE_CONTROL_PAUSE, caller, SERVICE_RUNNING, 0x141, ERROR_INVALID_SERVICE_CONTROL},
        {SERVICE_CONTROL_CONTINUE, caller, SERVICE_PAUSED, 0x143, NO_ERROR},
        {SERVICE_CONTROL_INTERROGATE, caller, SERVICE_RUNNING, 0, NO_ERROR},
        {128, caller, SERVICE_RUNNING, 0, NO_ERROR},
        {255, caller, SERVICE_PAUSED, 0, NO_ERROR},
        {256, caller, SERVICE_RUNNING, 0x143, ERROR_INVALID_PARAMETER},
        {SERVICE_CONTROL_SHUTDOWN, caller, SERVICE_RUNNING, 0x147, ERROR_INVALID_PARAMETER},
        {SERVICE_CONTROL_POWEREVENT, caller, SERVICE_RUNNING, 0x143, ERROR_INVALID_PARAMETER},
        {SERVICE_CONTROL_POWEREVENT, system, SERVICE_RUNNING, 0x143, NO_ERROR},
        {SERVICE_CONTROL_POWEREVENT, system, SERVICE_RUNNING, 0x103, ERROR_INVALID_SERVICE_CONTROL},
        {SERVICE_CONTROL_PRESHUTDOWN, system, SERVICE_RUNNING, 0x043, ERROR_INVALID_SERVICE_CONTROL},
        {SERVICE_CONTROL_SHUTDOWN, system, SERVICE_RUNNING, 0x005, NO_ERROR},
        {SERVICE_CONTROL_STOP, system, SERVICE_RUNNING, 0x143, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        // std::hex comes last in the chain, so control and state print in decimal and only the
        // mask in hexadecimal.
        SCOPED_TRACE(testing::Message() << "control " << c.control << " state " << c.state << " accepted 0x"
                                        << std::hex << c.accepted);
        EXPECT_EQ(checkControl(c.control, c.source, statusOf(c.state, c.accepted)), c.expected);
    }
}

// 0x105 holds both bits, 0x100 and 0x4, and yields pre-shutdown alone. 0x045 has only the shutdown
// bit, and 0x043 has neither, for which 0 means that nothing is sent.
TEST(ServiceRulesTest, AtShutdownPreShutdownWinsOverShutdown)
{
    EXPECT_EQ(shutdownControlFor(0x143), SERVICE_CONTROL_PRESHUTDOWN);
    EXPECT_EQ(shutdownControlFor(0x105), SERVICE_CONTROL_PRESHUTDOWN);
    EXPECT_EQ(shutdownControlFor(0x045), SERVICE_CONTROL_SHUTDOWN);
    EXPECT_EQ(shutdownControlFor(0x043), 0u);
}

// countFailure() changes the record it is given, so the calls build on each other and their order
// matters. The times passed in are milliseconds, whereas the reset period is in seconds.
TEST(ServiceRulesTest, FailuresWalkThroughTheActionsAndTheLastOneRepeats)
{
    ServiceRecord record;
    record.failureActions.actions = {{FailureAction::Restart, 0}, {FailureAction::Restart, 5000},
                                     {FailureAction::None, 0}};
    const FailureAction::Type expected[] = {FailureAction::Restart, FailureAction::Restart, FailureAction::None,
                                            FailureAction::None};
    // Four failures, one second apart, against three actions: failures 1 to 3 take the actions in
    // order, and failure 4 finds no fourth one and gets the last again.
    for (int i = 0; i < 4; ++i) {
        const FailureResponse response = countFailure(record, 1000 * i);
        EXPECT_EQ(response.failureCount, i + 1);
        EXPECT_EQ(response.action.type, expected[i]);
    }
    EXPECT_EQ(countFailure(record, 1'000'000'000).failureCount, 5) << "an infinite reset period never resets";

    // With a period of 60 seconds, the next failure comes 30 seconds after the previous one and
    // still counts on, to 6. The one after it comes another 61 seconds later, so the count starts
    // again at 1 with the first action.
    record.failureActions.resetPeriodSeconds = 60;
    EXPECT_EQ(countFailure(record, 1'000'030'000).failureCount, 6);
    const FailureResponse afterQuiet = countFailure(record, 1'000'091'000);
    EXPECT_EQ(afterQuiet.failureCount, 1);
    EXPECT_EQ(afterQuiet.action.type, FailureAction::Restart);

    // An empty list of actions must give None rather than a lookup of a last action that is not
    // there.
    ServiceRecord withoutActions;
    EXPECT_EQ(countFailure(withoutActions, 0).action.type, FailureAction::None);
}

} // namespace
