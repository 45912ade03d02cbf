// A getter's reply against the pushes of its state, with the real pipe server
// and send queue in process: the getter reads on a pool thread and its reply
// is queued later on the server's thread, while the polling thread (or the
// 5-day timer, for smart charging) stores and pushes new values. Whenever the
// value changes in between, the client's last word on the state is still the
// service's last value.
#include "PipeServerFixture.h"

#include "handoff/ThreadHandOff.h"
#include "service/EcDirverReader.h"
#include "service/EcMutex.h"
#include "service/EcPowerModeManager.h"
#include "service/ServiceSendQueue.h"

#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <random>
#include <thread>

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

// Holds the EC's lock, which the handlers of the EC pool take for their EEPROM
// access, until it is opened. A smart-charging handler has made its reply
// once it found or set smart charging off: it starts the 5-day timer then.
class EcGate {
public:
    explicit EcGate(vornPipeServer::VornPipeServer& server)
    {
        QObject::connect(&server, &vornPipeServer::VornPipeServer::startChangingTimer, &server,
                         [this] { m_offSeen = true; }, Qt::DirectConnection);
    }
    void close()
    {
        m_offSeen = false;
        std::promise<void> held;
        std::future<void> locked = held.get_future();
        m_holder = std::thread([this, held = std::move(held)]() mutable {
            const QMutexLocker lock(&vornDeviceInfos::ecMutex);
            held.set_value();
            std::unique_lock<std::mutex> wait(m_mutex);
            m_opened.wait(wait, [this] { return m_open; });
        });
        locked.wait();
    }
    // Lets the waiting handler read, and waits until its reply is made: the
    // server's thread has not queued it yet.
    void openAndLetRead()
    {
        if (!m_holder.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
        m_holder.join();
        m_open = false;
        while (!m_offSeen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::thread m_holder;
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    std::atomic<bool> m_offSeen{false};
};

// One state as the service keeps it: its reading and the push of it; the
// request that reads it, and whether that waits for the EC.
struct State {
    const char* push;
    const char* getter;
    void (*store)(EcDirverReader&, int);
    QString (*word)(int);
    const char* data = "";
    bool onEcPool = false;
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

QString onOff(int on)
{
    return QLatin1String(on ? "ON" : "OFF");
}

// Stored and pushed as the 5-day timer turns it on; read or set off on the EC pool.
void storeSmartCharging(EcDirverReader&, int on)
{
    vornAccessoryManager::EcPowerModeManager::instance()->setSmartChargingStatus(on != 0);
}
const State smartChargingRead{"getSmartChargingStatus", "getSmartChargingStatus", storeSmartCharging, onOff, "", true};
const State smartChargingSet{"getSmartChargingStatus", "setSmartChargingStatus", storeSmartCharging, onOff, "OFF", true};

class ReplyState : public PipeServerFixture {
protected:
    void SetUp() override
    {
        PipeServerFixture::SetUp();
        m_threads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        ecGate = std::make_unique<EcGate>(*server);
    }
    void TearDown() override
    {
        gate.openAndLetRead();
        ecGate->openAndLetRead();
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
        client.write(request(state.getter, state.data));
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
    std::unique_ptr<EcGate> ecGate;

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
    const Case cases[] = {{chargingState, 0, 1},     {chargingState, 1, 0},     {accessoryState, 4, 0},
                          {batteryState, 80, 79},     {smartChargingRead, 0, 1}, {smartChargingSet, 0, 1}};
    for (const Case& c : cases) {
        PipeTestClient client;
        ASSERT_TRUE(client.connectToService());
        change(c.state, c.older);
        const auto close = [&] { c.state.onEcPool ? ecGate->close() : gate.close(); };
        const auto open = [&] { c.state.onEcPool ? ecGate->openAndLetRead() : gate.openAndLetRead(); };
        close();
        ASSERT_TRUE(ask(client, c.state));
        open();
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
