// The send queue thread: one pause before every write, order kept, a stop
// that still writes the message taken, and a thread that sends again after
// every reconnection, whatever state it was in.
#include "GateClock.h"

#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Written {
    QString message;
    std::int64_t atMs;
};

// The write operation: records each message with the time it was written.
class Recorder {
public:
    void write(const QString& message)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_written.push_back({message, vorn::timing::nowMs()});
        m_changed.notify_all();
    }
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_written.size() >= count; });
    }
    std::vector<Written> written()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }
    QStringList messages()
    {
        QStringList list;
        for (const Written& w : written())
            list << w.message;
        return list;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Written> m_written;
};

class SendQueue : public ::testing::Test {
protected:
    void TearDown() override
    {
        gate.openForGood();
        queue.stopSending();
        queue.setRunning(false);
        EXPECT_TRUE(queue.wait(20000));
        vorn::timing::setClock(nullptr);
        vorn::timing::setScale(1.0);
    }
    void enqueue(std::initializer_list<const char*> messages)
    {
        for (const char* message : messages)
            queue.enqueueMessage(QString::fromLatin1(message));
    }

    vorn::test::GateClock gate;
    Recorder recorder;
    SendQueueThread queue{SendQueueSettings{500, [this](const QString& m) { recorder.write(m); }}};
};

} // namespace

TEST_F(SendQueue, MessagesGoOutOnePauseApartInTheOrderQueued)
{
    for (const double scale : {1.0, 0.1}) {
        vorn::timing::VirtualClock clock;
        vorn::timing::setClock(&clock);
        vorn::timing::setScale(scale);
        Recorder times;
        SendQueueThread paced(SendQueueSettings{500, [&](const QString& m) { times.write(m); }});
        paced.enqueueMessage("a");
        paced.enqueueMessage("");
        paced.enqueueMessage("b");
        paced.enqueueMessage("c");
        paced.startSending();
        ASSERT_TRUE(times.waitFor(3));
        const std::vector<Written> written = times.written();
        ASSERT_EQ(times.messages(), (QStringList{"a", "b", "c"})); // the empty one writes nothing
        const std::int64_t pause = vorn::timing::scaled(500);
        EXPECT_EQ(written[0].atMs, pause) << scale;
        EXPECT_EQ(written[1].atMs, 3 * pause) << scale; // the empty message kept its slot
        EXPECT_EQ(written[2].atMs, 4 * pause) << scale;
        paced.stopSending();
        paced.setRunning(false);
        ASSERT_TRUE(paced.wait(20000));
    }
}

TEST_F(SendQueue, StopDuringAPauseStillWritesTheMessageTakenAndHoldsTheRest)
{
    vorn::timing::setClock(&gate);
    enqueue({"first", "second", "third"});
    queue.startSending();
    ASSERT_TRUE(gate.waitForSleeps(1)); // "first" is taken and its pause runs
    queue.stopSending();
    gate.openOnce();
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.messages(), QStringList{"first"});
    // Held back, not ended: no further pause begins.
    EXPECT_FALSE(queue.isFinished());
    EXPECT_EQ(gate.requested().size(), 1u);

    queue.startSending(); // the peer is back: what was held goes first, in order
    enqueue({"fourth"});
    gate.openForGood();
    ASSERT_TRUE(recorder.waitFor(4));
    EXPECT_EQ(recorder.messages(), (QStringList{"first", "second", "third", "fourth"}));
}

TEST_F(SendQueue, StopForGoodEndsAfterThePauseAndARestartSendsWhatWasLeft)
{
    vorn::timing::setClock(&gate);
    enqueue({"first", "second"});
    queue.startSending();
    ASSERT_TRUE(gate.waitForSleeps(1));
    queue.stopSending();
    queue.setRunning(false);
    gate.openOnce();
    ASSERT_TRUE(queue.wait(20000));
    EXPECT_EQ(recorder.messages(), QStringList{"first"});

    queue.startSending();
    gate.openForGood();
    ASSERT_TRUE(recorder.waitFor(2));
    EXPECT_EQ(recorder.messages(), (QStringList{"first", "second"}));
}

TEST_F(SendQueue, NewIntervalAppliesFromTheNextPause)
{
    vorn::timing::setClock(&gate);
    enqueue({"slow", "fast"});
    queue.startSending();
    ASSERT_TRUE(gate.waitForSleeps(1));
    queue.setSendInterval(10);
    gate.openForGood();
    ASSERT_TRUE(recorder.waitFor(2));
    EXPECT_EQ(gate.requested(), (std::vector<std::int64_t>{500, 10}));
}

TEST_F(SendQueue, ReconnectionAlwaysSendsAgain)
{
    vorn::timing::setClock(&gate);
    // A connection while the last pass of a stop for good still pauses: the thread goes on.
    enqueue({"before"});
    queue.startSending();
    ASSERT_TRUE(gate.waitForSleeps(1));
    queue.stopSending();
    queue.setRunning(false);
    queue.startSending();
    enqueue({"after"});
    gate.openForGood();
    ASSERT_TRUE(recorder.waitFor(2));

    // Disconnections of the service only hold messages back: the thread never
    // ends, so the next connection meets it alive, idle or holding.
    QStringList expected = {"before", "after"};
    for (int round = 0; round < 20; ++round) {
        queue.stopSending();
        if (round % 2)
            enqueue({"held"}); // queued while nobody listens
        queue.startSending();
        queue.enqueueMessage(QString::number(round));
        if (round % 2)
            expected << "held";
        expected << QString::number(round);
        ASSERT_TRUE(recorder.waitFor(static_cast<std::size_t>(expected.size()))) << "round " << round;
        EXPECT_FALSE(queue.isFinished());
    }
    EXPECT_EQ(recorder.messages(), expected);
}

TEST_F(SendQueue, LatestValuesTakeTheirOlderOnesPlaceEventsStayAndOriginsCanBeDropped)
{
    vorn::timing::setClock(&gate);
    // Held back before the first start: one of each key, at the place of its first.
    queue.enqueueLatest("level 1", "level");
    queue.enqueueMessage("reply of 7", 7);
    queue.enqueueLatest("charge 1", "charge");
    queue.enqueueLatest("level 2", "level");
    queue.enqueueMessage("key 3");
    queue.enqueueMessage("reply of 8", 8);
    queue.enqueueMessage("another reply of 7", 7);
    queue.enqueueMessage("key 3");
    queue.enqueueLatest("charge 2", "charge");
    EXPECT_EQ(queue.countFrom(7), 2);
    queue.dropFrom(7);
    EXPECT_EQ(queue.countFrom(7), 0);
    queue.startSending();
    ASSERT_TRUE(gate.waitForSleeps(1)); // "level 2" is taken and its pause runs

    // While sending too: a value waiting behind the one in flight is replaced,
    // one taken already is not.
    queue.enqueueLatest("level 3", "level");
    queue.enqueueLatest("charge 3", "charge");
    queue.enqueueLatest("level 4", "level");
    gate.openForGood();
    ASSERT_TRUE(recorder.waitFor(6));
    EXPECT_EQ(recorder.messages(), (QStringList{"level 2", "charge 3", "key 3", "reply of 8", "key 3", "level 4"}));
}
