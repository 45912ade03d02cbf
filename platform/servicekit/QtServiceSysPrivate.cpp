/*
 * Holds the status reported to the manager and passes work from the manager's threads to the main
 * thread. A manager thread locks the mutex, and postAndWait() posts an event and sleeps until the
 * handler object has set its flag. finish() closes this path: it reports the stopped state and
 * releases the waiters, and later posts return at once. The control handler is registered without
 * a context pointer, so it finds the state through current().
 */
#include "servicekit/QtServiceSysPrivate.h"

#include "handoff/ThreadHandOff.h"
#include "servicekit/QtServiceBasePrivate.h"
#include "servicekit/QtServiceControllerHandler.h"

#include <QCoreApplication>
#include <QPointer>

using namespace vorn::scm;

namespace {

std::shared_ptr<QtServiceSysPrivate> currentState;

} // namespace

QtServiceSysPrivate::QtServiceSysPrivate(QtServiceBasePrivate* service)
    : service(service)
{
    // As the manager sees a service of its own process; never interactive.
    status.serviceType = SERVICE_WIN32_OWN_PROCESS;
    status.currentState = SERVICE_STOPPED;
    status.controlsAccepted = acceptedControls(service->serviceFlags);
}

std::shared_ptr<QtServiceSysPrivate> QtServiceSysPrivate::current()
{
    // The atomic functions let one thread replace the pointer while another copies it; a plain
    // shared_ptr copy would be a data race.
    return std::atomic_load(&currentState);
}

void QtServiceSysPrivate::setCurrent(std::shared_ptr<QtServiceSysPrivate> state)
{
    std::atomic_store(&currentState, std::move(state));
}

quint32 QtServiceSysPrivate::acceptedControls(QtServiceBase::ServiceFlags flags)
{
    quint32 accepted = SERVICE_ACCEPT_POWEREVENT | SERVICE_ACCEPT_PRESHUTDOWN;
    // This flag takes a control away, while the two below add one: CannotBeStopped with
    // CanBeSuspended gives pause and continue but no stop.
    if (!(flags & QtServiceBase::CannotBeStopped))
        accepted |= SERVICE_ACCEPT_STOP;
    if (flags & QtServiceBase::CanBeSuspended)
        accepted |= SERVICE_ACCEPT_PAUSE_CONTINUE;
    if (flags & QtServiceBase::NeedsStopOnShutdown)
        accepted |= SERVICE_ACCEPT_SHUTDOWN;
    return accepted;
}

void QtServiceSysPrivate::setStatus(quint32 state)
{
    status.currentState = state;
    reportStatus();
}

void QtServiceSysPrivate::reportStatus()
{
    // Until serviceMain() has stored the handle, changes are only kept in status and go out with
    // the first report after that.
    if (statusHandle)
        dispatcher().setServiceStatus(statusHandle, status);
}

void QtServiceSysPrivate::reportUnlessStopped()
{
    // During a stop, finish() may already have reported the end when the control handler makes its
    // closing report; this keeps it from being sent twice.
    if (status.currentState != SERVICE_STOPPED)
        reportStatus();
}

void QtServiceSysPrivate::setServiceFlags(QtServiceBase::ServiceFlags flags)
{
    status.controlsAccepted = acceptedControls(flags);
    reportStatus();
}

void QtServiceSysPrivate::postAndWait(int eventType)
{
    if (m_finished || !controllerHandler)
        return;
    bool handled = false;
    auto* event = new ControlEvent(eventType, &handled);
    // Qt's queue hands the event over out of ThreadSanitizer's sight.
    vorn::handOver(event);
    // Qt owns the event from here on and deletes it after delivery.
    QCoreApplication::postEvent(controllerHandler, event);
    // The wait releases the mutex while it sleeps, so the main thread can lock it to set the flag
    // or to finish. The loop is needed because a wake-up may be spurious, and m_finished ends it
    // when the event loop stops before the event is handled.
    while (!handled && !m_finished)
        condition.wait(mutex);
}

void QtServiceSysPrivate::notify(const char* slot)
{
    if (m_finished || !controllerHandler || !service->powerEventReceiver)
        return;
    // As a control event does: a queued call's copy of its function would
    // cross Qt's queue out of ThreadSanitizer's sight.
    auto* event = new PowerEvent(slot);
    vorn::handOver(event);
    QCoreApplication::postEvent(controllerHandler, event);
}

void QtServiceSysPrivate::finish(int exitCode)
{
    // Set before the waiters are notified, since they test it on waking. An exit code of -1 is
    // reported as 4294967295.
    m_finished = true;
    status.win32ExitCode = quint32(exitCode);
    setStatus(SERVICE_STOPPED);
    condition.notify_all();
}
