/*
 * A single slot, m_waiting, carries the message: handOver fills it and sleeps until handleWaiting,
 * run by this object's event loop, empties it, so that loop must be running.
 */
#include "handoff/BlockingHandOff.h"

namespace vorn {

BlockingHandOff::BlockingHandOff(std::function<void(const QString&)> handle, QObject* parent)
    : QObject(parent)
    , m_handle(std::move(handle))
{
}

BlockingHandOff::~BlockingHandOff()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.reset();
    m_changed.notify_all();
}

void BlockingHandOff::handOver(const QString& message)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_waiting = message;
    // By name: nothing of the caller's is left for this object's thread to read.
    QMetaObject::invokeMethod(this, "handleWaiting", Qt::QueuedConnection);
    m_changed.wait(lock, [this] { return !m_waiting; });
}

void BlockingHandOff::handleWaiting()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_waiting)
        return;
    // Runs with m_mutex held, so handle must not call handOver on this object.
    m_handle(*m_waiting);
    m_waiting.reset();
    m_changed.notify_all();
}

} // namespace vorn
