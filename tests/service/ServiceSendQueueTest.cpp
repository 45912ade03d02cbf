// The service's send queue: its pause and log texts, and the client writer
// that the pipe server registers.
#include "support/LogCapture.h"
#include "service/ServiceSendQueue.h"

#include "timing/Timing.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using vorn::test::LogCapture;

TEST(ServiceSendQueue, PausesFiveHundredMillisecondsAndWritesToTheRegisteredClient)
{
    vorn::timing::VirtualClock clock;
    vorn::timing::setClock(&clock);
    // Capturing starts before the instance() call below, so that the queue's creation line can be
    // among those checked at the end.
    LogCapture log;
    std::mutex mutex;
    std::condition_variable changed;
    // Filled by the writer on another thread while the test waits, hence the mutex; each entry
    // pairs a message with the virtual time of its write.
    std::vector<std::pair<QString, std::int64_t>> written;

    vornPipeServer::SendQueueThread* queue = vornPipeServer::SendQueueThread::instance();
    EXPECT_EQ(queue, SendQueueThread::instance());
    // Pushed before any client: kept until sending starts.
    queue->enqueueMessage(R"({"cmd":"getVornBatteryNum","data":"76"})");
    vornPipeServer::setClientWriter([&](const QString& message) {
        const std::lock_guard<std::mutex> lock(mutex);
        written.emplace_back(message, vorn::timing::nowMs());
        changed.notify_all();
    });
    queue->startSending();
    queue->enqueueMessage(R"({"cmd":"getVornChargingStatus","data":"1"})");
    {
        std::unique_lock<std::mutex> lock(mutex);
        // This limit runs on real time, not on the virtual clock.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return written.size() == 2; }));
    }
    EXPECT_EQ(written[0].first, R"({"cmd":"getVornBatteryNum","data":"76"})");
    // Each message takes a pause of its own: the virtual clock goes from 0 to 500 for the first,
    // then from 500 to 1000 for the second.
    EXPECT_EQ(written[0].second, 500);
    EXPECT_EQ(written[1].second, 1000);

    // With nothing left it waits for the next message.
    for (int i = 0; i < 2000 && !log.hasLine("Queue is waiting!"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    queue->stopSending();
    queue->setRunning(false);
    ASSERT_TRUE(queue->wait(20000));
    // The writer captures locals of this test and the clock is one too, so both are unregistered
    // before they go, once the thread has ended.
    vornPipeServer::setClientWriter(nullptr);
    vorn::timing::setClock(nullptr);
    EXPECT_TRUE(log.inOrder({"SendQueueThread is creat!", "server send is running!", "Queue is waiting!",
                             "send Thread is quit!"}));
}
