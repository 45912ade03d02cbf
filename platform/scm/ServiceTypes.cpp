#include "scm/ServiceTypes.h"

namespace vorn::scm {

bool ServiceStatus::operator==(const ServiceStatus& o) const
{
    return serviceType == o.serviceType && currentState == o.currentState
        && controlsAccepted == o.controlsAccepted && win32ExitCode == o.win32ExitCode
        && serviceSpecificExitCode == o.serviceSpecificExitCode && checkPoint == o.checkPoint
        && waitHint == o.waitHint && processId == o.processId;
}

bool ServiceConfig::operator==(const ServiceConfig& o) const
{
    return serviceName == o.serviceName && displayName == o.displayName
        && serviceType == o.serviceType && startType == o.startType
        && errorControl == o.errorControl && binaryPathName == o.binaryPathName
        && serviceStartName == o.serviceStartName;
}

bool FailureAction::operator==(const FailureAction& o) const
{
    return type == o.type && delayMs == o.delayMs;
}

bool FailureActions::operator==(const FailureActions& o) const
{
    return resetPeriodSeconds == o.resetPeriodSeconds && rebootMessage == o.rebootMessage
        && command == o.command && actions == o.actions;
}

QString stateName(quint32 state)
{
    switch (state) {
    case SERVICE_STOPPED: return QStringLiteral("STOPPED");
    case SERVICE_START_PENDING: return QStringLiteral("START_PENDING");
    case SERVICE_STOP_PENDING: return QStringLiteral("STOP_PENDING");
    case SERVICE_RUNNING: return QStringLiteral("RUNNING");
    case SERVICE_CONTINUE_PENDING: return QStringLiteral("CONTINUE_PENDING");
    case SERVICE_PAUSE_PENDING: return QStringLiteral("PAUSE_PENDING");
    case SERVICE_PAUSED: return QStringLiteral("PAUSED");
    default: return QStringLiteral("UNKNOWN");
    }
}

} // namespace vorn::scm
