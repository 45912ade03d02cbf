#pragma once
// The service manager in the calling process, for unit tests: the same rules
// and answers as scmd over the same interfaces, with the test process itself
// as the service's process. A start waits for this process to run the
// dispatcher (on some thread), as scmd waits for the process it started; a
// service can also be set running without any process, with a stand-in
// handler that answers stop, pause and continue. Everything is recorded.

#include "scm/HandlerRegistration.h"
#include "scm/ServiceDatabase.h"
#include "scm/ServiceManager.h"
#include "scm/ServiceRules.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace vorn::scm {

class FakeServiceManager final : public ServiceManager, public ServiceDispatcher {
public:
    struct DeliveredControl {
        quint32 control = 0;
        quint32 eventType = 0;
        quint32 result = 0; // what the handler returned
    };

    // false: whatever needs all access fails with 5, as for a caller without
    // administrator rights.
    void setAdministrator(bool administrator);
    // The next count registrations of a control handler fail with error.
    void failRegistrations(int count, quint32 error);
    // The service runs without a process; a stand-in handler takes stop,
    // pause and continue and reports the state they lead to.
    void setServiceRunning(const QString& name, quint32 controlsAccepted);
    // The process of the service that the dispatcher serves ends: the
    // dispatcher returns, and a service that had not stopped counts as stopped.
    void endServiceProcess();

    QList<ServiceStatus> reportedStatuses(const QString& name) const;
    QList<DeliveredControl> deliveredControls(const QString& name) const;
    int registrationAttempts() const;
    // Whether a dispatcher runs in this process (its service's entry included).
    bool isDispatching() const;

    quint32 openManager(Access access) override;
    quint32 openService(const QString& name, Access access) override;
    quint32 createService(const ServiceConfig& config) override;
    quint32 deleteService(const QString& name) override;
    quint32 queryServiceStatus(const QString& name, ServiceStatus* status) override;
    quint32 queryServiceConfig(const QString& name, ServiceConfig* config) override;
    quint32 queryServiceDescription(const QString& name, QString* description) override;
    quint32 changeServiceDescription(const QString& name, const QString& description) override;
    quint32 queryFailureActions(const QString& name, FailureActions* actions) override;
    quint32 changeFailureActions(const QString& name, const FailureActions& actions) override;
    quint32 startService(const QString& name, const QStringList& arguments) override;
    quint32 controlService(const QString& name, quint32 control, ServiceStatus* status) override;
    quint32 notifyShutdown(const QString& name, ServiceStatus* status) override;
    quint32 notifyPowerEvent(const QString& name, quint32 eventType, ServiceStatus* status) override;

    quint32 startServiceCtrlDispatcher(const QString& name, ServiceMainFunction serviceMain) override;
    StatusHandle registerServiceCtrlHandlerEx(const QString& name, HandlerFunction handler,
                                              void* context, quint32* error) override;
    quint32 setServiceStatus(StatusHandle handle, const ServiceStatus& status) override;

private:
    struct PendingControl {
        quint32 control = 0;
        quint32 eventType = 0;
        bool done = false;
        quint32 result = 0;
    };

    template <typename T>
    quint32 read(const QString& name, T ServiceRecord::*member, T* value) const;
    template <typename T>
    quint32 write(const QString& name, T ServiceRecord::*member, const T& value);

    // Callers hold m_mutex for these.
    ServiceRecord* writable(const QString& name, quint32* error);
    void report(ServiceRecord& record, const ServiceStatus& status);
    void runStandIn(ServiceRecord& record, quint32 control);
    quint32 deliver(const QString& name, quint32 control, quint32 eventType, ControlSource source,
                    ServiceStatus* status);
    bool dispatchedServiceStopped() const;

    // The standard ones, which ThreadSanitizer follows into the wait.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    ServiceDatabase m_database;
    bool m_administrator = true;
    int m_registrationFailures = 0;
    quint32 m_registrationError = 0;
    QSet<QString> m_standIns;
    QHash<QString, QList<ServiceStatus>> m_reported;
    QHash<QString, QList<DeliveredControl>> m_delivered;

    // The service whose start waits for this process's dispatcher, and the
    // one the dispatcher serves.
    QString m_awaitingDispatcher;
    QStringList m_startArguments;
    QString m_dispatched;
    bool m_dispatching = false;
    int m_registrationAttempts = 0;
    HandlerRegistration m_registration;
    QList<std::shared_ptr<PendingControl>> m_controls;
};

} // namespace vorn::scm
