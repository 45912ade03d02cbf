#pragma once
// The service manager as the programs use it. Callers (the control centre,
// the updater, the uninstaller, the service kit's command line) use
// ServiceManager; a service process uses ServiceDispatcher to be driven by
// the manager. Both are reached through manager() and dispatcher(): scmd over
// its socket unless a test installs the in-process fake. Every operation
// returns 0 or the manager's error number.

#include "scm/ServiceTypes.h"

#include <QStringList>

#include <functional>

namespace vorn::scm {

class ServiceManager {
public:
    virtual ~ServiceManager() = default;

    // Whether the manager can be reached with this access (5 when only an
    // administrator may have it).
    virtual quint32 openManager(Access access) = 0;
    // Whether the service exists (1060) and may be used with this access (5).
    virtual quint32 openService(const QString& name, Access access) = 0;

    virtual quint32 createService(const ServiceConfig& config) = 0;
    // A running service is marked for deletion and goes when it stops.
    virtual quint32 deleteService(const QString& name) = 0;

    virtual quint32 queryServiceStatus(const QString& name, ServiceStatus* status) = 0;
    virtual quint32 queryServiceConfig(const QString& name, ServiceConfig* config) = 0;
    virtual quint32 queryServiceDescription(const QString& name, QString* description) = 0;
    virtual quint32 changeServiceDescription(const QString& name, const QString& description) = 0;
    virtual quint32 queryFailureActions(const QString& name, FailureActions* actions) = 0;
    virtual quint32 changeFailureActions(const QString& name, const FailureActions& actions) = 0;

    // Starts the service's process and hands it the arguments; returns once
    // the process has taken the start (not when the service runs).
    virtual quint32 startService(const QString& name, const QStringList& arguments) = 0;
    // Stop, pause, continue, interrogate or a user code (128 to 255); the
    // status is the service's after its handler returned.
    virtual quint32 controlService(const QString& name, quint32 control, ServiceStatus* status) = 0;

    // What only the system sends: at shutdown pre-shutdown or shutdown,
    // whichever the service accepts, and power events with their event type.
    virtual quint32 notifyShutdown(const QString& name, ServiceStatus* status) = 0;
    virtual quint32 notifyPowerEvent(const QString& name, quint32 eventType, ServiceStatus* status) = 0;
};

// The service's entry, called on a thread of its own with the service's name
// followed by the start arguments.
using ServiceMainFunction = std::function<void(const QStringList& arguments)>;
// The extended control handler; it runs on the dispatcher's thread.
using HandlerFunction = quint32 (*)(quint32 control, quint32 eventType, void* eventData, void* context);
// 0 is no handle.
using StatusHandle = quintptr;

class ServiceDispatcher {
public:
    virtual ~ServiceDispatcher() = default;

    // Connects the process that the manager started to the manager and serves
    // the service (its entry, then its controls) until it reports itself
    // stopped. 1063 when the manager did not start this process.
    virtual quint32 startServiceCtrlDispatcher(const QString& name, ServiceMainFunction serviceMain) = 0;
    // 0 with the reason in error when the handler cannot be registered.
    virtual StatusHandle registerServiceCtrlHandlerEx(const QString& name, HandlerFunction handler,
                                                      void* context, quint32* error) = 0;
    virtual quint32 setServiceStatus(StatusHandle handle, const ServiceStatus& status) = 0;
};

ServiceManager& manager();
// Installs a manager (nullptr restores scmd's client). Not owned.
void setManager(ServiceManager* manager);

ServiceDispatcher& dispatcher();
// Installs a dispatcher (nullptr restores scmd's). Not owned.
void setDispatcher(ServiceDispatcher* dispatcher);

} // namespace vorn::scm
