/*
 * Both waits poll: they process events for up to 5 ms, sleep 1 ms to spare the processor, and look
 * again.
 */
#include "support/EventWaits.h"

#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vorn::test {

bool waitUntil(const std::function<bool()>& condition, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    // The condition is tested before the deadline, so it gets at least one look even with a limit
    // of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int specifiedMs)
{
    QDeadlineTimer deadline(vorn::timing::scaled(specifiedMs));
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

} // namespace vorn::test
