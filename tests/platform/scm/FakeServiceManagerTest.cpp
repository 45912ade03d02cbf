// The in-process fake as the callers' tests meet it: the service's creation
// with its failure actions, its removal (stop, then delete, also while it
// runs), the errors of a caller without rights and of a missing service, and
// a start that no dispatcher takes.
#include "scm/FakeServiceManager.h"
#include "scm/ServiceErrors.h"
#include "timing/Timing.h"

#include <gtest/gtest.h>

using namespace vorn::scm;

namespace {

const QString name = QStringLiteral("VornService");

// Builds the same definition on each call, so a test can create the service from one copy and
// compare the stored one with another.
ServiceConfig vornService()
{
    ServiceConfig c;
    c.serviceName = name;
    c.displayName = name;
    c.startType = SERVICE_AUTO_START;
    c.binaryPathName = QStringLiteral("\"/opt/vorn/VornService/VornService.exe\"");
    return c;
}

// A single action that does nothing: the service is not restarted when it fails.
FailureActions noRestarts()
{
    FailureActions f;
    f.actions = {{FailureAction::None, 0}};
    return f;
}

TEST(FakeServiceManagerTest, CreatedServiceKeepsItsDefinitionAndFailureActions)
{
    FakeServiceManager fake;
    // The service must be unknown at first, which also shows that a new fake starts out empty.
    ASSERT_EQ(fake.openService(name, Access::All), ERROR_SERVICE_DOES_NOT_EXIST);
    ASSERT_EQ(fake.createService(vornService()), NO_ERROR);
    FailureActions restarts;
    // Three equal actions, so that the comparison below also notices a list that was cut short.
    restarts.actions = {{FailureAction::Restart, 0}, {FailureAction::Restart, 0}, {FailureAction::Restart, 0}};
    ASSERT_EQ(fake.changeFailureActions(name, restarts), NO_ERROR);

    ServiceConfig config;
    FailureActions actions;
    ServiceStatus status;
    EXPECT_EQ(fake.queryServiceConfig(name, &config), NO_ERROR);
    EXPECT_EQ(config, vornService());
    EXPECT_EQ(fake.queryFailureActions(name, &actions), NO_ERROR);
    EXPECT_EQ(actions, restarts);
    EXPECT_EQ(fake.queryServiceStatus(name, &status), NO_ERROR);
    EXPECT_EQ(status.currentState, SERVICE_STOPPED);
    // A second creation under the same name is refused, even with an identical definition.
    EXPECT_EQ(fake.createService(vornService()), ERROR_SERVICE_EXISTS);
}

TEST(FakeServiceManagerTest, RunningServiceStopsAndIsDeleted)
{
    FakeServiceManager fake;
    fake.createService(vornService());
    // Puts the service into the running state without a start or a dispatcher. The number is the
    // set of controls it accepts, which must include stop for the call below to work.
    fake.setServiceRunning(name, 0x143);
    EXPECT_EQ(fake.changeFailureActions(name, noRestarts()), NO_ERROR);
    ServiceStatus status;
    EXPECT_EQ(fake.controlService(name, SERVICE_CONTROL_STOP, &status), NO_ERROR);
    EXPECT_EQ(status.currentState, SERVICE_STOPPED);
    // The service has already stopped, so this control is refused. It is not delivered either: the
    // list below holds one entry, from the first stop.
    EXPECT_EQ(fake.controlService(name, SERVICE_CONTROL_STOP, &status), ERROR_SERVICE_NOT_ACTIVE);
    EXPECT_EQ(fake.deleteService(name), NO_ERROR);
    EXPECT_EQ(fake.openService(name, Access::All), ERROR_SERVICE_DOES_NOT_EXIST);
    ASSERT_EQ(fake.deliveredControls(name).size(), 1);
    EXPECT_EQ(fake.deliveredControls(name).first().control, SERVICE_CONTROL_STOP);
}

TEST(FakeServiceManagerTest, ServiceDeletedWhileRunningGoesWhenItStops)
{
    FakeServiceManager fake;
    fake.createService(vornService());
    fake.setServiceRunning(name, 0x143);
    // Deleting a running service succeeds but only marks it. It can still be opened, while a
    // second deletion, a new creation under its name and a change of its failure actions are all
    // refused with the same error.
    EXPECT_EQ(fake.deleteService(name), NO_ERROR);
    EXPECT_EQ(fake.openService(name, Access::All), NO_ERROR);
    EXPECT_EQ(fake.deleteService(name), ERROR_SERVICE_MARKED_FOR_DELETE);
    EXPECT_EQ(fake.createService(vornService()), ERROR_SERVICE_MARKED_FOR_DELETE);
    EXPECT_EQ(fake.changeFailureActions(name, noRestarts()), ERROR_SERVICE_MARKED_FOR_DELETE);
    ServiceStatus status;
    // The stop completes the pending deletion: no further call to deleteService() is needed before
    // the name is unknown.
    EXPECT_EQ(fake.controlService(name, SERVICE_CONTROL_STOP, &status), NO_ERROR);
    EXPECT_EQ(fake.openService(name, Access::All), ERROR_SERVICE_DOES_NOT_EXIST);
}

TEST(FakeServiceManagerTest, CallerWithoutRightsMayOnlyLook)
{
    FakeServiceManager fake;
    fake.createService(vornService());
    fake.setServiceRunning(name, 0x143);
    // The rights are taken away last, since creating the service needs them.
    fake.setAdministrator(false);
    ServiceStatus status;
    EXPECT_EQ(fake.openManager(Access::All), ERROR_ACCESS_DENIED);
    EXPECT_EQ(fake.openManager(Access::Query), NO_ERROR);
    EXPECT_EQ(fake.openService(name, Access::All), ERROR_ACCESS_DENIED);
    EXPECT_EQ(fake.queryServiceStatus(name, &status), NO_ERROR);
    // Interrogating only reports the state, so it is allowed like a query, whereas a stop through
    // the same function is denied.
    EXPECT_EQ(fake.controlService(name, SERVICE_CONTROL_INTERROGATE, &status), NO_ERROR);
    EXPECT_EQ(fake.controlService(name, SERVICE_CONTROL_STOP, &status), ERROR_ACCESS_DENIED);
    EXPECT_EQ(fake.deleteService(name), ERROR_ACCESS_DENIED);
    EXPECT_EQ(fake.createService(vornService()), ERROR_ACCESS_DENIED);
    // Asked again after the refused calls, to show that none of them stopped or removed the
    // service.
    EXPECT_EQ(fake.queryServiceStatus(name, &status), NO_ERROR);
    EXPECT_EQ(status.currentState, SERVICE_RUNNING);
}

TEST(FakeServiceManagerTest, StandInHandlerTakesOnlyTheAcceptedControls)
{
    FakeServiceManager fake;
    fake.createService(vornService());
    // Stop is the only control accepted here, so pause, shutdown and power events must each be
    // refused before they reach the handler.
    fake.setServiceRunning(name, SERVICE_ACCEPT_STOP);
    ServiceStatus status;
    EXPECT_EQ(fake.controlService(name, SERVICE_CONTROL_PAUSE, &status), ERROR_INVALID_SERVICE_CONTROL);
    EXPECT_EQ(fake.notifyShutdown(name, &status), ERROR_INVALID_SERVICE_CONTROL);
    EXPECT_EQ(fake.notifyPowerEvent(name, PBT_APMSUSPEND, &status), ERROR_INVALID_SERVICE_CONTROL);
    EXPECT_TRUE(fake.deliveredControls(name).isEmpty());
    // The status is filled in even though the calls fail, and it shows the service still running.
    EXPECT_EQ(status.currentState, SERVICE_RUNNING);
}

TEST(FakeServiceManagerTest, StartThatNoDispatcherTakesTimesOut)
{
    // Shortens the manager's waits to a thousandth, so that the start's time-out is reached almost
    // at once. It is set before the start, whose wait it has to shorten.
    vorn::timing::setScale(0.001);
    FakeServiceManager fake;
    fake.createService(vornService());
    // No dispatcher connects for this service, so the start gives up. The service is then stopped
    // again, with the time-out kept as its exit code.
    EXPECT_EQ(fake.startService(name, {QStringLiteral("-exec")}), ERROR_SERVICE_REQUEST_TIMEOUT);
    ServiceStatus status;
    fake.queryServiceStatus(name, &status);
    EXPECT_EQ(status.currentState, SERVICE_STOPPED);
    EXPECT_EQ(status.win32ExitCode, ERROR_SERVICE_REQUEST_TIMEOUT);
    // A dispatcher that connects when no start is waiting for it is refused, so the late one
    // cannot revive the start that timed out.
    EXPECT_EQ(fake.startServiceCtrlDispatcher(name, [](const QStringList&) {}),
              ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
}

} // namespace
