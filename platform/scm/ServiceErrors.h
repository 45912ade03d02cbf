#pragma once
// Results of the service manager's operations: 0 or the manager's error
// number, which the callers log as they always did (5 access denied, 1060 no
// such service, ...).

#include <QString>
#include <QtGlobal>

namespace vorn::scm {

inline constexpr quint32 NO_ERROR = 0;
inline constexpr quint32 ERROR_FILE_NOT_FOUND = 2;
inline constexpr quint32 ERROR_ACCESS_DENIED = 5;
inline constexpr quint32 ERROR_INVALID_HANDLE = 6;
inline constexpr quint32 ERROR_INVALID_PARAMETER = 87;
inline constexpr quint32 ERROR_INVALID_NAME = 123;
inline constexpr quint32 ERROR_CANTWRITE = 1013;
inline constexpr quint32 ERROR_INVALID_SERVICE_CONTROL = 1052;
inline constexpr quint32 ERROR_SERVICE_REQUEST_TIMEOUT = 1053;
inline constexpr quint32 ERROR_SERVICE_ALREADY_RUNNING = 1056;
inline constexpr quint32 ERROR_INVALID_SERVICE_ACCOUNT = 1057;
inline constexpr quint32 ERROR_SERVICE_DISABLED = 1058;
inline constexpr quint32 ERROR_SERVICE_DOES_NOT_EXIST = 1060;
inline constexpr quint32 ERROR_SERVICE_CANNOT_ACCEPT_CTRL = 1061;
inline constexpr quint32 ERROR_SERVICE_NOT_ACTIVE = 1062;
inline constexpr quint32 ERROR_FAILED_SERVICE_CONTROLLER_CONNECT = 1063;
inline constexpr quint32 ERROR_PROCESS_ABORTED = 1067;
inline constexpr quint32 ERROR_SERVICE_MARKED_FOR_DELETE = 1072;
inline constexpr quint32 ERROR_SERVICE_EXISTS = 1073;
inline constexpr quint32 ERROR_DUPLICATE_SERVICE_NAME = 1078;
inline constexpr quint32 ERROR_SERVICE_NOT_IN_EXE = 1083;
inline constexpr quint32 ERROR_SHUTDOWN_IN_PROGRESS = 1115;
inline constexpr quint32 ERROR_TIMEOUT = 1460;
inline constexpr quint32 RPC_S_SERVER_UNAVAILABLE = 1722;

// The manager's text for an error number.
QString errorText(quint32 error);

} // namespace vorn::scm
