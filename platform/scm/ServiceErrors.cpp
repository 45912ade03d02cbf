#include "scm/ServiceErrors.h"

namespace vorn::scm {

QString errorText(quint32 error)
{
    switch (error) {
    case NO_ERROR: return QStringLiteral("The operation completed successfully.");
    case ERROR_FILE_NOT_FOUND: return QStringLiteral("The system cannot find the file specified.");
    case ERROR_ACCESS_DENIED: return QStringLiteral("Access is denied.");
    case ERROR_INVALID_HANDLE: return QStringLiteral("The handle is invalid.");
    case ERROR_INVALID_PARAMETER: return QStringLiteral("The parameter is incorrect.");
    case ERROR_INVALID_NAME:
        return QStringLiteral("The filename, directory name, or volume label syntax is incorrect.");
    case ERROR_CANTWRITE: return QStringLiteral("The configuration registry key could not be written.");
    case ERROR_INVALID_SERVICE_CONTROL:
        return QStringLiteral("The requested control is not valid for this service.");
    case ERROR_SERVICE_REQUEST_TIMEOUT:
        return QStringLiteral(
            "The service did not respond to the start or control request in a timely fashion.");
    case ERROR_SERVICE_ALREADY_RUNNING:
        return QStringLiteral("An instance of the service is already running.");
    case ERROR_INVALID_SERVICE_ACCOUNT:
        return QStringLiteral("The account name is invalid or does not exist, or the password is "
                              "invalid for the account name specified.");
    case ERROR_SERVICE_DISABLED:
        return QStringLiteral("The service cannot be started, either because it is disabled or "
                              "because it has no enabled devices associated with it.");
    case ERROR_SERVICE_DOES_NOT_EXIST:
        return QStringLiteral("The specified service does not exist as an installed service.");
    case ERROR_SERVICE_CANNOT_ACCEPT_CTRL:
        return QStringLiteral("The service cannot accept control messages at this time.");
    case ERROR_SERVICE_NOT_ACTIVE: return QStringLiteral("The service has not been started.");
    case ERROR_FAILED_SERVICE_CONTROLLER_CONNECT:
        return QStringLiteral("The service process could not connect to the service controller.");
    case ERROR_PROCESS_ABORTED: return QStringLiteral("The process terminated unexpectedly.");
    case ERROR_SERVICE_MARKED_FOR_DELETE:
        return QStringLiteral("The specified service has been marked for deletion.");
    case ERROR_SERVICE_EXISTS: return QStringLiteral("The specified service already exists.");
    case ERROR_DUPLICATE_SERVICE_NAME:
        return QStringLiteral(
            "The name is already in use as either a service name or a service display name.");
    case ERROR_SERVICE_NOT_IN_EXE:
        return QStringLiteral("The executable program that this service is configured to run in "
                              "does not implement the service.");
    case ERROR_SHUTDOWN_IN_PROGRESS: return QStringLiteral("A system shutdown is in progress.");
    case ERROR_TIMEOUT:
        return QStringLiteral("This operation returned because the timeout period expired.");
    case RPC_S_SERVER_UNAVAILABLE: return QStringLiteral("The RPC server is unavailable.");
    default: return QStringLiteral("Unknown error %1.").arg(error);
    }
}

} // namespace vorn::scm
