#pragma once
// The kit's state while the program runs as a service of the manager: the
// status it reports, the status handle, the semaphores of the start-up, and
// the mutex and condition under which the manager's threads hand work to the
// main thread and wait for it.

#include "scm/ServiceManager.h"
#include "servicekit/QtServiceBase.h"

#include <QSemaphore>

#include <condition_variable>
#include <memory>
#include <mutex>

class QtServiceBasePrivate;
class QtServiceControllerHandler;

class QtServiceSysPrivate {
public:
    explicit QtServiceSysPrivate(QtServiceBasePrivate* service);

    // The state of the running service, or nullptr; shared so that a manager
    // thread that holds it keeps it alive.
    static std::shared_ptr<QtServiceSysPrivate> current();
    static void setCurrent(std::shared_ptr<QtServiceSysPrivate> state);

    // The accepted controls for these flags: stop unless it cannot be stopped,
    // pause and continue when it can be suspended, shutdown when it needs a
    // stop on shutdown, and always power events and pre-shutdown.
    static quint32 acceptedControls(QtServiceBase::ServiceFlags flags);

    // The rest holds mutex.
    void setStatus(quint32 state);
    void reportStatus();
    // Reports the current status unless the service stopped.
    void reportUnlessStopped();
    void setServiceFlags(QtServiceBase::ServiceFlags flags);
    // Posts the event to the controller-handler object and waits until the
    // main thread handled it, or until the main thread's event loop is over.
    void postAndWait(int eventType);
    // Invokes the slot on the service's power-event receiver, later on the
    // main thread; does not wait.
    void notify(const char* slot);
    // The main thread's event loop is over: nothing waits for it any more.
    void finish(int exitCode);

    QtServiceBasePrivate* const service;
    // The standard ones, which ThreadSanitizer follows into the wait.
    std::mutex mutex;
    std::condition_variable_any condition;
    vorn::scm::ServiceStatus status;
    vorn::scm::StatusHandle statusHandle = 0;
    QSemaphore startSemaphore;
    QSemaphore startSemaphore2;
    QtServiceControllerHandler* controllerHandler = nullptr;

private:
    bool m_finished = false;
};
