#include "scm/ServiceRules.h"

#include "scm/ServiceDatabase.h"
#include "scm/ServiceErrors.h"

#include <algorithm>

namespace vorn::scm {

namespace {

constexpr int maxNameLength = 256;

// A name is also a file name and a line of the logs and of sc's reports:
// no path separators, no line ends or other control characters.
bool isValidName(const QString& name)
{
    return !name.isEmpty() && name.size() <= maxNameLength
        && std::none_of(name.begin(), name.end(), [](QChar c) {
               return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
           });
}

bool isLocalSystem(const QString& account)
{
    return account.isEmpty()
        || account.compare(QLatin1String(localSystemAccount), Qt::CaseInsensitive) == 0
        || account.compare(QLatin1String(".\\") + QLatin1String(localSystemAccount),
                           Qt::CaseInsensitive) == 0;
}

bool isCallerControl(quint32 control)
{
    return control == SERVICE_CONTROL_STOP || control == SERVICE_CONTROL_PAUSE
        || control == SERVICE_CONTROL_CONTINUE || control == SERVICE_CONTROL_INTERROGATE
        || (control >= SERVICE_USER_CONTROL_FIRST && control <= SERVICE_USER_CONTROL_LAST);
}

bool isSystemControl(quint32 control)
{
    return control == SERVICE_CONTROL_SHUTDOWN || control == SERVICE_CONTROL_PRESHUTDOWN
        || control == SERVICE_CONTROL_POWEREVENT;
}

} // namespace

quint32 validateConfig(const ServiceConfig& config)
{
    if (!isValidName(config.serviceName) || config.displayName.size() > maxNameLength)
        return ERROR_INVALID_NAME;
    const quint32 knownTypeBits = SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS;
    if (!(config.serviceType & SERVICE_WIN32_OWN_PROCESS) || (config.serviceType & ~knownTypeBits))
        return ERROR_INVALID_PARAMETER;
    if (config.startType < SERVICE_AUTO_START || config.startType > SERVICE_DISABLED)
        return ERROR_INVALID_PARAMETER;
    if (config.errorControl > SERVICE_ERROR_CRITICAL || config.binaryPathName.trimmed().isEmpty())
        return ERROR_INVALID_PARAMETER;
    // Services run under the manager's own account: no other account can be
    // taken on, and no password is ever needed or kept.
    if (!isLocalSystem(config.serviceStartName))
        return ERROR_INVALID_SERVICE_ACCOUNT;
    return NO_ERROR;
}

quint32 acceptBitFor(quint32 control)
{
    switch (control) {
    case SERVICE_CONTROL_STOP: return SERVICE_ACCEPT_STOP;
    case SERVICE_CONTROL_PAUSE:
    case SERVICE_CONTROL_CONTINUE: return SERVICE_ACCEPT_PAUSE_CONTINUE;
    case SERVICE_CONTROL_SHUTDOWN: return SERVICE_ACCEPT_SHUTDOWN;
    case SERVICE_CONTROL_POWEREVENT: return SERVICE_ACCEPT_POWEREVENT;
    case SERVICE_CONTROL_PRESHUTDOWN: return SERVICE_ACCEPT_PRESHUTDOWN;
    default: return 0;
    }
}

quint32 checkControl(quint32 control, ControlSource source, const ServiceStatus& status)
{
    const bool valid = source == ControlSource::Caller ? isCallerControl(control)
                                                       : isSystemControl(control);
    if (!valid)
        return ERROR_INVALID_PARAMETER;
    if (status.currentState == SERVICE_STOPPED)
        return ERROR_SERVICE_NOT_ACTIVE;
    if (status.currentState == SERVICE_START_PENDING || status.currentState == SERVICE_STOP_PENDING)
        return ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
    const quint32 bit = acceptBitFor(control);
    if (bit && !(status.controlsAccepted & bit))
        return ERROR_INVALID_SERVICE_CONTROL;
    return NO_ERROR;
}

quint32 checkStart(const ServiceRecord& record, bool processAlive)
{
    if (record.markedForDelete)
        return ERROR_SERVICE_MARKED_FOR_DELETE;
    if (record.config.startType == SERVICE_DISABLED)
        return ERROR_SERVICE_DISABLED;
    if (processAlive || record.status.currentState != SERVICE_STOPPED)
        return ERROR_SERVICE_ALREADY_RUNNING;
    return NO_ERROR;
}

quint32 shutdownControlFor(quint32 controlsAccepted)
{
    if (controlsAccepted & SERVICE_ACCEPT_PRESHUTDOWN)
        return SERVICE_CONTROL_PRESHUTDOWN;
    if (controlsAccepted & SERVICE_ACCEPT_SHUTDOWN)
        return SERVICE_CONTROL_SHUTDOWN;
    return 0;
}

FailureResponse countFailure(ServiceRecord& record, qint64 nowMs)
{
    const quint32 reset = record.failureActions.resetPeriodSeconds;
    if (reset != INFINITE && record.failureCount > 0
        && nowMs - record.lastFailureMs > qint64(reset) * 1000)
        record.failureCount = 0;
    ++record.failureCount;
    record.lastFailureMs = nowMs;

    FailureResponse response;
    response.failureCount = record.failureCount;
    const QList<FailureAction>& actions = record.failureActions.actions;
    if (!actions.isEmpty())
        response.action = actions.at(std::min<qsizetype>(record.failureCount, actions.size()) - 1);
    return response;
}

} // namespace vorn::scm
