/*
 * Turns every question or order about one named service into a call to the service manager, and
 * the manager's error number into true or false. The calls go through succeeded(), which keeps the
 * latest number in m_error for error(). Nothing is held open here between calls; the name is
 * passed each time.
 */
#include "servicekit/QtServiceController.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"

using namespace vorn::scm;

QtServiceController::QtServiceController(const QString& name)
    : m_name(name)
{
}

QString QtServiceController::serviceName() const
{
    return m_name;
}

bool QtServiceController::succeeded(quint32 error) const
{
    // Stored on success too, so a later call that succeeds overwrites an earlier failure: read
    // error() right after the call that returned false.
    m_error = error;
    return error == NO_ERROR;
}

bool QtServiceController::isInstalled() const
{
    return succeeded(manager().openService(m_name, Access::Query));
}

bool QtServiceController::isRunning() const
{
    ServiceStatus status;
    // Pending and paused states count as running. False with error() at NO_ERROR means stopped;
    // any other number means the query failed.
    return succeeded(manager().queryServiceStatus(m_name, &status))
        && status.currentState != SERVICE_STOPPED;
}

bool QtServiceController::uninstall()
{
    return succeeded(manager().deleteService(m_name));
}

bool QtServiceController::start(const QStringList& arguments)
{
    return succeeded(manager().startService(m_name, arguments));
}

bool QtServiceController::stop()
{
    ServiceStatus status;
    return succeeded(manager().controlService(m_name, SERVICE_CONTROL_STOP, &status));
}

bool QtServiceController::pause()
{
    ServiceStatus status;
    return succeeded(manager().controlService(m_name, SERVICE_CONTROL_PAUSE, &status));
}

bool QtServiceController::resume()
{
    ServiceStatus status;
    return succeeded(manager().controlService(m_name, SERVICE_CONTROL_CONTINUE, &status));
}

bool QtServiceController::sendCommand(int code)
{
    // Checked while still signed, so -1 cannot wrap into a large code. Code 5 is sent as 128 + 5 =
    // 133.
    if (code < 0 || code > int(SERVICE_USER_CONTROL_LAST - SERVICE_USER_CONTROL_FIRST))
        return succeeded(ERROR_INVALID_PARAMETER);
    ServiceStatus status;
    return succeeded(manager().controlService(m_name, SERVICE_USER_CONTROL_FIRST + quint32(code), &status));
}

quint32 QtServiceController::error() const
{
    return m_error;
}
