#pragma once
// Hands a message from another thread to the thread of this object and waits
// until it was handled there, as a blocking queued call does. The message
// waits under a standard mutex and condition, so that ThreadSanitizer sees it
// go across and the caller go on only after it was handled: Qt's queue and
// semaphore would hide both from it.

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace vorn {

class BlockingHandOff : public QObject {
    Q_OBJECT

public:
    // handle runs on the parent's thread, which this object lives in.
    BlockingHandOff(std::function<void(const QString&)> handle, QObject* parent);
    // A caller still waiting goes on, its message unhandled.
    ~BlockingHandOff() override;

    // From one thread other than this object's: returns once handle has run
    // with the message (or this object is gone).
    void handOver(const QString& message);

private slots:
    void handleWaiting();

private:
    const std::function<void(const QString&)> m_handle;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<QString> m_waiting;
};

} // namespace vorn
