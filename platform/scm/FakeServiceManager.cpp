/*
 * Plays the service control manager inside one process, with m_mutex guarding its state and
 * m_changed waking the threads that wait for each other. A start marks the record as pending and
 * waits until startServiceCtrlDispatcher, called on another thread, claims it; that call runs the
 * service's main function on a further thread and serves queued controls until the record is
 * stopped. Controls go through deliver, to the registered handler or, for a service put in place
 * by setServiceRunning, to runStandIn. Statuses from either way end in report, which records them
 * and wakes the waiters.
 */
#include "scm/FakeServiceManager.h"

#include "scm/ScmTiming.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceRules.h"
#include "timing/Timing.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace vorn::scm {

namespace {

std::chrono::steady_clock::time_point deadlineAfter(int specifiedMs)
{
    // A fixed point in time, not a duration: m_changed is notified for many reasons, and a wait
    // resumed after an unrelated wake-up must not start its full time again.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(vorn::timing::scaled(specifiedMs));
}

} // namespace

void FakeServiceManager::setAdministrator(bool administrator)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_administrator = administrator;
}

void FakeServiceManager::failRegistrations(int count, quint32 error)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_registrationFailures = count;
    m_registrationError = error;
}

// Makes a registered service look as if it ran, with no dispatcher or handler behind it. The
// status is set directly and so does not show among the reported ones; an unknown name is ignored.
void FakeServiceManager::setServiceRunning(const QString& name, quint32 controlsAccepted)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ServiceRecord* record = m_database.find(name);
    if (!record)
        return;
    // Kept under the name as registered, since deliver looks it up by that spelling.
    m_standIns.insert(record->config.serviceName);
    ServiceStatus status;
    status.serviceType = record->config.serviceType;
    status.currentState = SERVICE_RUNNING;
    status.controlsAccepted = controlsAccepted;
    status.processId = QCoreApplication::applicationPid();
    record->status = status;
}

void FakeServiceManager::endServiceProcess()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (ServiceRecord* record = m_database.find(m_dispatched);
        record && record->status.currentState != SERVICE_STOPPED) {
        // Not a report of the service's: only the manager's record changes.
        record->status.currentState = SERVICE_STOPPED;
        record->status.processId = 0;
        record->status.win32ExitCode = ERROR_PROCESS_ABORTED;
        // With its process gone nothing keeps a service marked for deletion any longer. The
        // notification then lets the dispatcher's loop see the stop and return.
        m_database.removeIfMarked(m_dispatched);
        m_changed.notify_all();
    }
}

QList<ServiceStatus> FakeServiceManager::reportedStatuses(const QString& name) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The keys are spelled as the services were registered, so a direct lookup would miss a name
    // given in other case.
    for (auto it = m_reported.begin(); it != m_reported.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

QList<FakeServiceManager::DeliveredControl> FakeServiceManager::deliveredControls(const QString& name) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (auto it = m_delivered.begin(); it != m_delivered.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

int FakeServiceManager::registrationAttempts() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_registrationAttempts;
}

bool FakeServiceManager::isDispatching() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_dispatching;
}

// Finds a record that may be changed; the caller holds m_mutex. The first failing check decides:
// without administrator rights even an unknown name gives ERROR_ACCESS_DENIED. Null is returned
// exactly when the error is set.
ServiceRecord* FakeServiceManager::writable(const QString& name, quint32* error)
{
    ServiceRecord* record = m_database.find(name);
    *error = !m_administrator ? ERROR_ACCESS_DENIED
           : !record          ? ERROR_SERVICE_DOES_NOT_EXIST
           : record->markedForDelete ? ERROR_SERVICE_MARKED_FOR_DELETE
                                     : NO_ERROR;
    return *error ? nullptr : record;
}

void FakeServiceManager::report(ServiceRecord& record, const ServiceStatus& status)
{
    // A copy, because removeIfMarked may take the record, and its name with it, while the name is
    // still needed.
    const QString name = record.config.serviceName;
    ServiceStatus reported = status;
    // The process id is the manager's to keep: whatever the service put there is replaced by the
    // recorded one, or by 0 once it has stopped.
    reported.processId = status.currentState == SERVICE_STOPPED ? 0 : record.status.processId;
    record.status = reported;
    m_reported[name].append(reported);
    if (status.currentState == SERVICE_STOPPED) {
        m_standIns.remove(name);
        m_database.removeIfMarked(name);
    }
    m_changed.notify_all();
}

quint32 FakeServiceManager::openManager(Access access)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return access == Access::All && !m_administrator ? ERROR_ACCESS_DENIED : NO_ERROR;
}

quint32 FakeServiceManager::openService(const QString& name, Access access)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Rights are checked before existence, so a caller without them cannot tell whether the name
    // is registered.
    if (access == Access::All && !m_administrator)
        return ERROR_ACCESS_DENIED;
    return m_database.find(name) ? NO_ERROR : ERROR_SERVICE_DOES_NOT_EXIST;
}

quint32 FakeServiceManager::createService(const ServiceConfig& config)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_administrator ? m_database.create(config) : ERROR_ACCESS_DENIED;
}

quint32 FakeServiceManager::deleteService(const QString& name)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_administrator)
        return ERROR_ACCESS_DENIED;
    const ServiceRecord* record = m_database.find(name);
    // Every state but stopped counts as in use, pending ones included. An unknown name is passed
    // on as not in use, and the database's answer is returned.
    return m_database.remove(name, record && record->status.currentState != SERVICE_STOPPED);
}

// One body for the queries, with the member pointer choosing which part of the record is copied
// out. Reading needs no administrator rights and works on a record marked for deletion; for an
// unknown name the value is left untouched.
template <typename T>
quint32 FakeServiceManager::read(const QString& name, T ServiceRecord::*member, T* value) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const ServiceRecord* record = m_database.find(name);
    if (!record)
        return ERROR_SERVICE_DOES_NOT_EXIST;
    *value = record->*member;
    return NO_ERROR;
}

// The counterpart of read for changes, with the checks of writable: a refused change leaves the
// record as it was.
template <typename T>
quint32 FakeServiceManager::write(const QString& name, T ServiceRecord::*member, const T& value)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    quint32 error;
    if (ServiceRecord* record = writable(name, &error))
        record->*member = value;
    return error;
}

quint32 FakeServiceManager::queryServiceStatus(const QString& name, ServiceStatus* status)
{
    return read(name, &ServiceRecord::status, status);
}

quint32 FakeServiceManager::queryServiceConfig(const QString& name, ServiceConfig* config)
{
    return read(name, &ServiceRecord::config, config);
}

quint32 FakeServiceManager::queryServiceDescription(const QString& name, QString* description)
{
    return read(name, &ServiceRecord::description, description);
}

quint32 FakeServiceManager::changeServiceDescription(const QString& name, const QString& description)
{
    return write(name, &ServiceRecord::description, description);
}

quint32 FakeServiceManager::queryFailureActions(const QString& name, FailureActions* actions)
{
    return read(name, &ServiceRecord::failureActions, actions);
}

quint32 FakeServiceManager::changeFailureActions(const QString& name, const FailureActions& actions)
{
    return write(name, &ServiceRecord::failureActions, actions);
}

// Blocks until a dispatcher has claimed the service, not until it runs: the record may still be
// pending on success. The dispatcher must be called from another thread, as this one waits here.
quint32 FakeServiceManager::startService(const QString& name, const QStringList& arguments)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_administrator)
        return ERROR_ACCESS_DENIED;
    ServiceRecord* record = m_database.find(name);
    if (!record)
        return ERROR_SERVICE_DOES_NOT_EXIST;
    if (const quint32 error = checkStart(*record, false))
        return error;
    const QString canonical = record->config.serviceName;
    ServiceStatus pending;
    pending.serviceType = record->config.serviceType;
    pending.currentState = SERVICE_START_PENDING;
    pending.processId = QCoreApplication::applicationPid();
    record->status = pending;
    // This is what startServiceCtrlDispatcher looks for; the arguments are kept beside it for the
    // service's main function.
    m_awaitingDispatcher = canonical;
    m_startArguments = arguments;

    const auto deadline = deadlineAfter(timing::startTimeoutMs);
    while (m_dispatched != canonical) {
        if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            // The offer is withdrawn, so that a dispatcher coming too late is refused instead of
            // running a service whose start has already failed.
            m_awaitingDispatcher.clear();
            // Looked up anew: the mutex was free during the wait, and the record may have gone
            // meanwhile.
            if (ServiceRecord* r = m_database.find(canonical)) {
                r->status.currentState = SERVICE_STOPPED;
                r->status.processId = 0;
                r->status.win32ExitCode = ERROR_SERVICE_REQUEST_TIMEOUT;
            }
            return ERROR_SERVICE_REQUEST_TIMEOUT;
        }
    }
    return NO_ERROR;
}

// Answers a control at once in place of a service, with no pending state between. A control that
// changes no state, such as an interrogation, still reports the current status again.
void FakeServiceManager::runStandIn(ServiceRecord& record, quint32 control)
{
    ServiceStatus status = record.status;
    switch (control) {
    case SERVICE_CONTROL_STOP:
    case SERVICE_CONTROL_SHUTDOWN: status.currentState = SERVICE_STOPPED; break;
    case SERVICE_CONTROL_PAUSE: status.currentState = SERVICE_PAUSED; break;
    case SERVICE_CONTROL_CONTINUE: status.currentState = SERVICE_RUNNING; break;
    default: break;
    }
    report(record, status);
}

quint32 FakeServiceManager::deliver(const QString& name, quint32 control, quint32 eventType,
                                    ControlSource source, ServiceStatus* status)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Interrogating is the one control open to callers without administrator rights.
    if (!m_administrator && control != SERVICE_CONTROL_INTERROGATE)
        return ERROR_ACCESS_DENIED;
    ServiceRecord* record = m_database.find(name);
    if (!record)
        return ERROR_SERVICE_DOES_NOT_EXIST;
    // Copied before the control takes effect, since the record can vanish when the service stops;
    // from there on only the name is used.
    const QString canonical = record->config.serviceName;
    quint32 error = checkControl(control, source, record->status);
    quint32 result = NO_ERROR;
    if (!error && m_standIns.contains(canonical)) {
        runStandIn(*record, control);
    } else if (!error && m_dispatched == canonical) {
        // Shared between this thread and the dispatcher's: if the wait here times out while the
        // handler is still running, the dispatcher can still write its answer into it.
        auto pending = std::make_shared<PendingControl>();
        pending->control = control;
        pending->eventType = eventType;
        m_controls.append(pending);
        m_changed.notify_all();
        const auto deadline = deadlineAfter(timing::controlTimeoutMs);
        while (!pending->done && m_changed.wait_until(lock, deadline) != std::cv_status::timeout) {
        }
        // The flag decides, not the way the wait ended: an answer that arrives just at the
        // deadline still counts. An unanswered control is taken off the queue, so the handler is
        // not called for it later if it has not been fetched yet.
        if (!pending->done) {
            m_controls.removeOne(pending);
            error = ERROR_SERVICE_REQUEST_TIMEOUT;
        }
        result = pending->result;
    } else if (!error) {
        error = ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
    }
    // Only controls that were carried out are listed, those the handler answered with an error
    // code included; refused and timed out ones are not.
    if (!error)
        m_delivered[canonical].append({control, eventType, result});
    // The record may be gone: a service marked for deletion goes when it stops.
    if (const ServiceRecord* current = m_database.find(canonical); current && status)
        *status = current->status;
    return error ? error : result;
}

quint32 FakeServiceManager::controlService(const QString& name, quint32 control, ServiceStatus* status)
{
    return deliver(name, control, 0, ControlSource::Caller, status);
}

quint32 FakeServiceManager::notifyShutdown(const QString& name, ServiceStatus* status)
{
    // The control is chosen in a scope of its own, because deliver locks the same mutex, which a
    // thread cannot take twice.
    quint32 control;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const ServiceRecord* record = m_database.find(name);
        if (!record)
            return ERROR_SERVICE_DOES_NOT_EXIST;
        control = shutdownControlFor(record->status.controlsAccepted);
    }
    return control ? deliver(name, control, 0, ControlSource::System, status)
                   : ERROR_INVALID_SERVICE_CONTROL;
}

quint32 FakeServiceManager::notifyPowerEvent(const QString& name, quint32 eventType, ServiceStatus* status)
{
    return deliver(name, SERVICE_CONTROL_POWEREVENT, eventType, ControlSource::System, status);
}

// The caller holds m_mutex. A record that no longer exists counts as stopped, as a service marked
// for deletion is removed when it stops.
bool FakeServiceManager::dispatchedServiceStopped() const
{
    const ServiceRecord* record = m_database.find(m_dispatched);
    return !record || record->status.currentState == SERVICE_STOPPED;
}

quint32 FakeServiceManager::startServiceCtrlDispatcher(const QString& name, ServiceMainFunction serviceMain)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Needs a start that is waiting, and no other service being dispatched: a dispatcher called
    // before startService fails at once and does not wait for one.
    if (m_awaitingDispatcher.isEmpty() || !m_dispatched.isEmpty())
        return ERROR_FAILED_SERVICE_CONTROLLER_CONNECT;
    m_dispatched = m_awaitingDispatcher;
    m_awaitingDispatcher.clear();
    m_dispatching = true;
    m_changed.notify_all();
    // The main function gets the service name first and then the start arguments. Its thread can
    // begin at once, but its calls into the manager block until this one lets go of the mutex.
    std::thread entry(serviceMain, QStringList{name} + m_startArguments);

    while (!dispatchedServiceStopped()) {
        if (m_controls.isEmpty()) {
            m_changed.wait(lock);
            continue;
        }
        const std::shared_ptr<PendingControl> pending = m_controls.takeFirst();
        const RegisteredHandler handler = m_registration.handler();
        // The handler runs unlocked because it will usually report a status, and setServiceStatus
        // takes the same mutex.
        lock.unlock();
        const quint32 result = handler.call(pending->control, pending->eventType);
        lock.lock();
        pending->result = result;
        pending->done = true;
        m_changed.notify_all();
    }
    // Controls that the stopped service will never see are answered as it stands.
    for (const std::shared_ptr<PendingControl>& pending : std::as_const(m_controls))
        pending->done = true;
    m_controls.clear();
    m_dispatched.clear();
    m_registration.clear();
    m_changed.notify_all();
    // The main function may still call the manager before it returns, so joining it with the mutex
    // held could block both threads for good. m_dispatching stays true until it has ended.
    lock.unlock();
    entry.join();
    lock.lock();
    m_dispatching = false;
    return NO_ERROR;
}

StatusHandle FakeServiceManager::registerServiceCtrlHandlerEx(const QString&, HandlerFunction handler,
                                                              void* context, quint32* error)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_registrationAttempts;
    quint32 failure = HandlerRegistration::check(!m_dispatched.isEmpty(), handler);
    // Prepared failures are used up only by calls that would otherwise succeed: after
    // failRegistrations with a count of 2, two such calls fail and the third registers. The
    // attempt count includes the failed ones.
    if (!failure && m_registrationFailures > 0) {
        --m_registrationFailures;
        failure = m_registrationError;
    }
    if (failure) {
        if (error)
            *error = failure;
        return 0;
    }
    return m_registration.add(handler, context);
}

quint32 FakeServiceManager::setServiceStatus(StatusHandle handle, const ServiceStatus& status)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ServiceRecord* record = m_database.find(m_dispatched);
    if (!m_registration.isCurrent(handle) || !record)
        return ERROR_INVALID_HANDLE;
    // The stopped status is the last one a handle is good for: it is ended first, then the report
    // goes through and wakes the dispatcher's loop.
    if (status.currentState == SERVICE_STOPPED)
        m_registration.endHandle();
    report(*record, status);
    return NO_ERROR;
}

} // namespace vorn::scm
