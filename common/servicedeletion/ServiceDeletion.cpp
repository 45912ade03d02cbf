/*
 * Runs the deletion as one fixed sequence on a service manager object, where a returned error of 0
 * means success. Failing to open the manager or the service, or to delete it, ends the call with
 * false; failing to change the recovery actions or to stop the service is only logged.
 */
#include "servicedeletion/ServiceDeletion.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"
#include "timing/Timing.h"

#include <QDebug>

namespace {

const QString serviceName = QStringLiteral("VornService");

// Between the stop and the deletion, so that the service can act on the stop.
constexpr int stopToDeleteMs = 1000;

void logFailure(const char* step, quint32 error)
{
    qDebug() << step << "failed (" << error << ")";
}

} // namespace

bool deleteService()
{
    using namespace vorn::scm;
    ServiceManager& scm = manager();
    qDebug() << "deleteService begin.";
    if (const quint32 error = scm.openManager(Access::All)) {
        logFailure("OpenSCManager", error);
        return false;
    }
    if (const quint32 error = scm.openService(serviceName, Access::All)) {
        logFailure("OpenService", error);
        return false;
    }
    // The only action "none": the manager must not bring the service back.
    FailureActions none;
    // With an infinite period the failure count is never reset.
    none.resetPeriodSeconds = INFINITE;
    none.actions = {FailureAction{FailureAction::None, 0}};
    if (const quint32 error = scm.changeFailureActions(serviceName, none))
        logFailure("ChangeServiceConfig2", error);
    ServiceStatus status;
    // A service that is already stopped gives an error here, which must not keep it from being
    // deleted.
    if (const quint32 error = scm.controlService(serviceName, SERVICE_CONTROL_STOP, &status))
        logFailure("ControlService", error);
    vorn::timing::sleep(stopToDeleteMs);
    if (const quint32 error = scm.deleteService(serviceName)) {
        logFailure("DeleteService", error);
        return false;
    }
    qDebug() << "deleteService finished";
    return true;
}
