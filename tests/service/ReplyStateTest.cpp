// A getter's reply against the pushes of its state, with the real pipe server
// and send queue in process: the getter reads on a pool thread and its reply
// is queued later on the server's thread, while the polling thread stores
// and pushes new values. Whenever the value changes in between, the client's
// last word on the state is still the service's last value.
#include "PipeServerFixture.h"

#include "handoff/ThreadHandOff.h"
#include "service/EcDirverReader.h"
#include "service/ServiceSendQueue.h"

#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <random>

using namespace vorn::service::test;
using vornDeviceInfos::EcDirverReader;

namespace {

// Holds the one thread of the global pool, where the getters run, until it is
// opened: requests of the client wait behind it, not yet read.
class PoolGate {
public:
    void close()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = false;
        }
        vorn::handOver(this);
        QThreadPool::globalInstance()->start([this] {
            vorn::takeOver(this);
            std::unique_lock<std::mutex> lock(m_mutex);
            m_opened.wait(lock, [this] { return m_open; });
        });
    }
    // The requests waiting behind the gate are read, and their replies wait
    // for the server's thread to queue them.
    void openAndLetRead()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = true;
};

// One state as the polling thread keeps it: its reading and the push of it.
struct State {
    const char* push;
    const char* getter;
    void (*store)(EcDirverReader&, int);
    QString (*word)(int);
};

QString number(int value)
{
    return QString::number(value);
}

QString accessoryWord(int code)
{
    return QLatin1String(code == 4 ? "zuno" : code == 1 ? "dock" : "disconnected");
}

const State chargingState{"getVornChargingStatus", "getVornChargingStatus",
                          [](EcDirverReader& reader, int value) { reader.vornChargingStatus = value; }, number};
const State accessoryState{"changeAccessoryType", "getAccessoryType",
                           [](EcDirverReader& reader, int code) { reader.mcuLinkModel = std::uint8_t(code); },
                           accessoryWord};
const State batteryState{"getVornBatteryNum", "getVornBatteryNum",
                         [](EcDirverReader& reader, int value) { reader.vornBatteryNum = value; }, number};

class ReplyState : public PipeServerFixture {
protected:
    void SetUp() override
    {
        PipeServerFixture::SetUp();
        m_threads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    void TearDown() override
    {
        gate.openAndLetRead();
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
        PipeServerFixture::TearDown();
    }

    // As the polling thread does: the reading first, then its push.
    void change(const State& state, int value)
    {
        state.store(reader, value);
        vornPipeServer::pushToClient(QString::fromLatin1(state.push), state.word(value));
    }
    // Writes the getter's request and waits until the server has taken it
    // (and queued what had been read before).
    bool ask(PipeTestClient& client, const State& state)
    {
        const auto received = [this] {
            return int(log.lines().filter(QStringLiteral("Received from client:")).size());
        };
        const int before = received();
        client.write(request(state.getter));
        return vorn::test::waitUntil([&] { return received() > before; });
    }
    // The client's last word on the state once everything has arrived.
    QByteArray lastWord(PipeTestClient& client, const State& state)
    {
        vorn::test::waitUntil([] { return !SendQueueThread::instance()->hasMessagesToSend(); });
        // The last one taken is written after its pause.
        client.messagesAfter(1000);
        QByteArray last;
        for (const QByteArray& message : client.messages())
            if (message.contains(state.push) || message.contains(state.getter))
                last = message;
        return last;
    }
    static QByteArray carries(const State& state, int value)
    {
        return QByteArray(R"("data":")") + state.word(value).toUtf8() + '"';
    }

    EcDirverReader& reader = *EcDirverReader::instance();
    PoolGate gate;

private:
    int m_threads = 0;
};

} // namespace

// The reply is read, the value changes and is pushed, and only then the
// server's thread queues the reply.
TEST_F(ReplyState, AReplyReadBeforeAChangeIsQueuedWithTheValueCurrentThen)
{
    struct Case {
        const State& state;
        int older;
        int newer;
    };
    const Case cases[] = {{chargingState, 0, 1}, {chargingState, 1, 0}, {accessoryState, 4, 0}, {batteryState, 80, 79}};
    for (const Case& c : cases) {
        PipeTestClient client;
        ASSERT_TRUE(client.connectToService());
        change(c.state, c.older);
        gate.close();
        ASSERT_TRUE(ask(client, c.state));
        gate.openAndLetRead();
        change(c.state, c.newer);
        const QByteArray last = lastWord(client, c.state);
        EXPECT_TRUE(last.contains(carries(c.state, c.newer)))
            << c.state.getter << " " << c.older << " -> " << c.newer << ": the client was left with "
            << last.toStdString();
    }
}

// A model of the polling thread and the client over the real queue and
// server: changes, requests, their late reads and their queueing in a random
// order, seeded for the record.
TEST_F(ReplyState, TheClientsLastWordIsTheServicesLastValueWhateverTheOrder)
{
    const double scale = vorn::timing::scale();
    vorn::timing::setScale(0.02);
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::mt19937 random(seed);
        PipeTestClient client;
        ASSERT_TRUE(client.connectToService());
        int value = 50;
        change(batteryState, value);
        gate.close();
        for (int step = 0; step < 12; ++step) {
            switch (random() % 4) {
            case 0:
                value = int(random() % 100);
                change(batteryState, value);
                break;
            case 1:
                ASSERT_TRUE(ask(client, batteryState));
                break;
            case 2: // the requests so far are read, their replies not queued yet
                gate.openAndLetRead();
                gate.close();
                break;
            default: // the server's thread queues the replies read so far
                vorn::test::processEventsFor(int(random() % 30));
                break;
            }
        }
        gate.openAndLetRead();
        const QByteArray last = lastWord(client, batteryState);
        EXPECT_TRUE(last.contains(carries(batteryState, value)))
            << "seed " << seed << ": the service holds " << value << ", the client was left with "
            << last.toStdString();
    }
    vorn::timing::setScale(scale);
}
