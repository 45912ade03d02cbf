/*
 * Runs on the main thread what the manager's threads asked for. Each request arrives as a posted
 * event: a power event ends in a slot call on the service's receiver, a control event in a call to
 * the matching method of the service. After a control event the sender's flag is set and the
 * condition notified, which lets postAndWait() return.
 */
#include "servicekit/QtServiceControllerHandler.h"

#include "handoff/ThreadHandOff.h"
#include "servicekit/QtServiceBasePrivate.h"
#include "servicekit/QtServiceSysPrivate.h"

#include <QCoreApplication>

namespace {

// These numbers are QEvent::User plus the control code, the sum that eventFor() in
// ServiceEntry.cpp makes, so both sides must change together.
constexpr int startEvent = QEvent::User + 256;
constexpr int stopEvent = QEvent::User + 1;
constexpr int pauseEvent = QEvent::User + 2;
constexpr int resumeEvent = QEvent::User + 3;
constexpr int firstCommandEvent = QEvent::User + 128;
constexpr int lastCommandEvent = QEvent::User + 255;

} // namespace

QtServiceControllerHandler::QtServiceControllerHandler(QtServiceSysPrivate* sys)
    : m_sys(sys)
{
}

void QtServiceControllerHandler::customEvent(QEvent* event)
{
    vorn::takeOver(event);
    if (const auto* power = dynamic_cast<PowerEvent*>(event)) {
        // Called without a test because notify() posts no power event while this function is
        // unset; the object it returns may still be null.
        QObject* target = m_sys->service->powerEventReceiver();
        if (!target || !QMetaObject::invokeMethod(target, power->slot))
            qWarning("The service's power-event receiver has no slot %s.", power->slot);
        return;
    }
    auto* control = dynamic_cast<ControlEvent*>(event);
    if (!control)
        return;
    QtServiceBase* service = m_sys->service->q;
    const int type = event->type();
    if (type == stopEvent) {
        service->stop();
        // quit() only asks the event loop to end, so the lines below still run and wake the
        // waiting thread.
        QCoreApplication::quit();
    } else if (type == pauseEvent) {
        service->pause();
    } else if (type == resumeEvent) {
        service->resume();
    } else if (type == startEvent) {
        service->start();
    } else if (type >= firstCommandEvent && type <= lastCommandEvent) {
        service->processCommand(type - firstCommandEvent);
    }
    // Taken only after the service's method has returned, so that method runs without this lock.
    const std::lock_guard<std::mutex> lock(m_sys->mutex);
    *control->handled = true;
    m_sys->condition.notify_all();
}
