#pragma once
// What the service manager and its callers exchange, with the manager's own
// numbers: callers log and compare these values, so they keep them.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace vorn::scm {

// Service types.
inline constexpr quint32 SERVICE_WIN32_OWN_PROCESS = 0x10;
inline constexpr quint32 SERVICE_INTERACTIVE_PROCESS = 0x100;

// Start types.
inline constexpr quint32 SERVICE_AUTO_START = 2;
inline constexpr quint32 SERVICE_DEMAND_START = 3;
inline constexpr quint32 SERVICE_DISABLED = 4;

// Error control.
inline constexpr quint32 SERVICE_ERROR_IGNORE = 0;
inline constexpr quint32 SERVICE_ERROR_NORMAL = 1;
inline constexpr quint32 SERVICE_ERROR_SEVERE = 2;
inline constexpr quint32 SERVICE_ERROR_CRITICAL = 3;

// Current states.
inline constexpr quint32 SERVICE_STOPPED = 1;
inline constexpr quint32 SERVICE_START_PENDING = 2;
inline constexpr quint32 SERVICE_STOP_PENDING = 3;
inline constexpr quint32 SERVICE_RUNNING = 4;
inline constexpr quint32 SERVICE_CONTINUE_PENDING = 5;
inline constexpr quint32 SERVICE_PAUSE_PENDING = 6;
inline constexpr quint32 SERVICE_PAUSED = 7;

// Controls.
inline constexpr quint32 SERVICE_CONTROL_STOP = 1;
inline constexpr quint32 SERVICE_CONTROL_PAUSE = 2;
inline constexpr quint32 SERVICE_CONTROL_CONTINUE = 3;
inline constexpr quint32 SERVICE_CONTROL_INTERROGATE = 4;
inline constexpr quint32 SERVICE_CONTROL_SHUTDOWN = 5;
inline constexpr quint32 SERVICE_CONTROL_POWEREVENT = 13;
inline constexpr quint32 SERVICE_CONTROL_PRESHUTDOWN = 15;
inline constexpr quint32 SERVICE_USER_CONTROL_FIRST = 128;
inline constexpr quint32 SERVICE_USER_CONTROL_LAST = 255;

// Controls a service accepts.
inline constexpr quint32 SERVICE_ACCEPT_STOP = 0x1;
inline constexpr quint32 SERVICE_ACCEPT_PAUSE_CONTINUE = 0x2;
inline constexpr quint32 SERVICE_ACCEPT_SHUTDOWN = 0x4;
inline constexpr quint32 SERVICE_ACCEPT_POWEREVENT = 0x40;
inline constexpr quint32 SERVICE_ACCEPT_PRESHUTDOWN = 0x100;

// Event types of a power event.
inline constexpr quint32 PBT_APMSUSPEND = 4;
inline constexpr quint32 PBT_APMRESUMESUSPEND = 7;
inline constexpr quint32 PBT_APMPOWERSTATUSCHANGE = 10;
inline constexpr quint32 PBT_APMRESUMEAUTOMATIC = 18;

// A failure count that is never reset.
inline constexpr quint32 INFINITE = 0xFFFFFFFF;

// The account a service runs under when none is named.
inline constexpr char localSystemAccount[] = "LocalSystem";

enum class Access {
    Query, // look only: status and configuration
    All,   // everything, which only an administrator may
};

struct ServiceStatus {
    quint32 serviceType = SERVICE_WIN32_OWN_PROCESS;
    quint32 currentState = SERVICE_STOPPED;
    quint32 controlsAccepted = 0;
    quint32 win32ExitCode = 0;
    quint32 serviceSpecificExitCode = 0;
    quint32 checkPoint = 0;
    quint32 waitHint = 0;
    qint64 processId = 0; // 0: no process

    bool operator==(const ServiceStatus& other) const;
};

struct ServiceConfig {
    QString serviceName;
    QString displayName;
    quint32 serviceType = SERVICE_WIN32_OWN_PROCESS;
    quint32 startType = SERVICE_DEMAND_START;
    quint32 errorControl = SERVICE_ERROR_NORMAL;
    QString binaryPathName; // the command line the manager runs
    QString serviceStartName; // the account; empty means LocalSystem

    bool operator==(const ServiceConfig& other) const;
};

struct FailureAction {
    enum Type : quint32 { None = 0, Restart = 1, Reboot = 2, RunCommand = 3 };
    Type type = None;
    quint32 delayMs = 0;

    bool operator==(const FailureAction& other) const;
};

struct FailureActions {
    quint32 resetPeriodSeconds = INFINITE;
    QString rebootMessage;
    QString command;
    QList<FailureAction> actions;

    bool operator==(const FailureActions& other) const;
};

// The names of states, controls and accepted controls as the manager prints them.
QString stateName(quint32 state);

} // namespace vorn::scm
