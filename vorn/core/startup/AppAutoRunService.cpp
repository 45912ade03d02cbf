// The device service as the control centre finds it at start: created when
// missing, started when not running.

#include "core/startup/AppAutoRun.h"

#include "core/startup/AutoRunNames.h"
#include "core/base/VornTiming.h"
#include "programs/ProcessLauncher.h"
#include "programs/ProgramNames.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"

#include <QDebug>
#include <QDir>

using namespace vorn::core;
using namespace vorn::scm;

namespace {

// Registers the service and then its recovery rules. Nothing is returned: the caller learns of a
// failure by opening the service again.
void createService(ServiceManager& scm, const QString& name)
{
    qDebug() << "Service does not exist. Installing...";
    // Resolved against the working directory, which must therefore be the installation folder. The
    // path has to be absolute, since Windows starts the service from a directory of its own.
    const QString program =
        QDir::current().absoluteFilePath(vorn::programs::platformName(QString::fromLatin1(serviceProgram)));
    qDebug() << "Service path:" << program;

    ServiceConfig config;
    config.serviceName = name;
    config.displayName = name;
    config.serviceType = SERVICE_WIN32_OWN_PROCESS;
    config.startType = SERVICE_AUTO_START;
    config.errorControl = SERVICE_ERROR_NORMAL;
    // Quoted, so that a folder with blanks cannot be read as another program.
    config.binaryPathName = QLatin1Char('"') + program + QLatin1Char('"');
    if (scm.createService(config) != NO_ERROR) {
        qDebug() << "Failed to create service";
        return;
    }
    qDebug() << "Service installed successfully";

    // Three restarts without delay; with an INFINITE period the failure count does not fall back
    // to zero, and past the third failure Windows repeats the last action, so the service is
    // restarted after later crashes too. If this step fails, the service stays installed without
    // recovery rules.
    FailureActions recovery;
    recovery.resetPeriodSeconds = INFINITE;
    recovery.actions = {{FailureAction::Restart, 0}, {FailureAction::Restart, 0}, {FailureAction::Restart, 0}};
    const quint32 error = scm.changeFailureActions(name, recovery);
    if (error == NO_ERROR)
        qDebug() << "Service recovery options set successfully.";
    else
        qDebug() << "ChangeServiceConfig2 failed with error" << error;
}

} // namespace

void AppAutoRun::installAndStartService()
{
    ServiceManager& scm = manager();
    const QString name = QString::fromLatin1(serviceName);
    if (scm.openManager(Access::All) != NO_ERROR) {
        qDebug() << "OpenSCManager failed";
        return;
    }
    const quint32 opened = scm.openService(name, Access::All);
    // Only this error leads to an installation. Another one, such as denied access, says nothing
    // about whether the service exists, so the start ends there.
    if (opened == ERROR_SERVICE_DOES_NOT_EXIST) {
        createService(scm, name);
        // A service that could not be created cannot be started either.
        if (scm.openService(name, Access::All) != NO_ERROR)
            return;
    } else if (opened != NO_ERROR) {
        qDebug() << "OpenService failed";
        return;
    }

    ServiceStatus status;
    if (scm.queryServiceStatus(name, &status) != NO_ERROR)
        qDebug() << "QueryServiceStatusEx failed";
    // Only a running service ends here; one that is still starting or is stopped goes on to sc.
    if (status.currentState == SERVICE_RUNNING) {
        qDebug() << "Service is already running";
        return;
    }
    qDebug() << "Service is not running. Starting service...";
    // What follows the service name, here "-exec", is handed by sc to the service as a start
    // argument.
    const vorn::programs::LaunchResult result = vorn::programs::launcher().run(
        {QStringLiteral("sc"), {QStringLiteral("start"), name, QStringLiteral("-exec")}, {}, {}},
        timing::serviceStartWaitMs);
    if (!result.started)
        qWarning().noquote() << "sc could not be started:" << result.errorText;
    qDebug().noquote() << QString::fromLocal8Bit(result.standardOutput);
    qDebug() << "-----------------------------4*************----------";
}
