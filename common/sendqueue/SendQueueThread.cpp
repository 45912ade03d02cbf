#include "sendqueue/SendQueueThread.h"

#include "singleton/SingletonAccessor.h"
#include "timing/Timing.h"

#include <QDebug>

#include <algorithm>

SendQueueThread::SendQueueThread(SendQueueSettings settings)
    : m_settings(std::move(settings))
    , m_sendInterval(m_settings.pauseMs)
{
}

SendQueueThread::~SendQueueThread()
{
    if (m_settings.destroyLog)
        qDebug() << m_settings.destroyLog;
    setRunning(false);
    // A thread object must not go while its thread runs: at most one pause more.
    wait();
}

SendQueueThread* SendQueueThread::instanceWith(SendQueueSettings (*settings)())
{
    return vorn::createdOnce<SendQueueThread>([settings] {
        auto* queue = new SendQueueThread(settings());
        qDebug() << "SendQueueThread is creat!";
        return queue;
    });
}

void SendQueueThread::enqueueMessage(const QString& message, quintptr origin, const QString& carries)
{
    append({message, origin, carries, false});
}

void SendQueueThread::enqueueLatest(const QString& message, const QString& key)
{
    append({message, 0, key, true});
}

void SendQueueThread::append(Queued queued)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // At most one latest value of a key waits: a newer one takes its place, so
    // that a value changing faster than the pace never piles up. Where a
    // message carrying the same state waits behind the older value, that place
    // would let the newer value reach the peer first: the older one goes and
    // the newer one queues behind.
    if (queued.latest) {
        const auto older = std::find_if(m_queue.begin(), m_queue.end(), [&](const Queued& waiting) {
            return waiting.latest && waiting.key == queued.key;
        });
        if (older != m_queue.end()) {
            const bool carriedBehind = std::any_of(older + 1, m_queue.end(),
                                                   [&](const Queued& waiting) { return waiting.key == queued.key; });
            if (!carriedBehind) {
                *older = std::move(queued);
                return;
            }
            m_queue.erase(older);
        }
    }
    m_queue.append(std::move(queued));
    m_wake.notify_one();
}

int SendQueueThread::countFrom(quintptr origin)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_queue.cbegin(), m_queue.cend(),
                             [origin](const Queued& waiting) { return waiting.origin == origin; }));
}

void SendQueueThread::dropFrom(quintptr origin)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.removeIf([origin](const Queued& waiting) { return waiting.origin == origin; });
}

void SendQueueThread::stopSending()
{
    qDebug() << "send Thread is quit!";
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopRequested = true;
    m_wake.notify_all();
}

void SendQueueThread::startSending()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopRequested = false;
    m_running = true;
    const bool returning = m_returning;
    m_wake.notify_all();
    lock.unlock();
    // A run that has decided to end cannot be called back: let it end, then start anew.
    if (returning)
        wait();
    start();
}

void SendQueueThread::setRunning(bool running)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_running = running;
    m_wake.notify_all();
}

bool SendQueueThread::hasMessagesToSend()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return !m_stopRequested && !m_queue.isEmpty();
}

void SendQueueThread::setStopRequested(bool stopRequested)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopRequested = stopRequested;
    m_wake.notify_all();
}

bool SendQueueThread::takeMessage(QString& message)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (!m_running) {
            m_returning = true;
            return false;
        }
        if (m_stopRequested) {
            // Stopped until sending resumes: messages stay queued, in order.
            m_wake.wait(lock);
            continue;
        }
        if (!m_queue.isEmpty()) {
            message = m_queue.takeFirst().message;
            return true;
        }
        if (m_settings.waitLog)
            qDebug() << m_settings.waitLog;
        m_wake.wait(lock);
    }
}

void SendQueueThread::run()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_returning = false;
    }
    if (m_settings.startLog)
        qDebug() << m_settings.startLog;
    for (QString message; takeMessage(message);) {
        if (m_settings.takenLog)
            qDebug().noquote() << m_settings.takenLog << message;
        vorn::timing::sleep(m_sendInterval);
        // An empty message (an empty reply) takes its slot and writes nothing.
        if (m_settings.write && !message.isEmpty())
            m_settings.write(message);
    }
}
