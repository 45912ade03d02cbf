// The EC polling thread's loop against the simulated EC, its pushes caught on
// a real pipe client, on real time scaled down.
#include "PipeServerFixture.h"

#include "service/EcDirverControllerHal.h"
#include "service/EcDirverReader.h"
#include "service/EcMutex.h"
#include "service/ZunoAccessoryManager.h"

#include "ecmap/EcRegisterMap.h"
#include "support/EventWaits.h"
#include "timing/Timing.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace vorn::service::test;
using vornAccessoryManager::ZunoAccessoryManager;
using vornDeviceInfos::EcDirverReader;
namespace ec = vornDeviceInfos::ec;

namespace {

QByteArray push(const char* command, const char* data)
{
    return R"({"cmd":")" + QByteArray(command) + R"(","data":")" + data + R"("})";
}

const QByteArray kDock = push("changeAccessoryType", "dock");
const QByteArray kDisconnected = push("changeAccessoryType", "disconnected");
// Enough passes of the loop for a change to have been seen and pushed.
constexpr int kSomePassesMs = 3000;

class PollingLoop : public PipeServerFixture {
protected:
    void SetUp() override
    {
        PipeServerFixture::SetUp();
        ASSERT_TRUE(client.connectToService());
        // The thread object lives for the process; each test starts it from its first detection.
        reader.mcuLinkModel = 0;
        reader.mcuLinkStatus = 0;
        reader.graphicsAttached = false;
        reader.pollingPaused = false;
        for (std::atomic<int>* cached : {&reader.zunoChargingStatus, &reader.zunoBatteryNum,
                                         &reader.vornChargingStatus, &reader.vornBatteryNum})
            *cached = EcDirverReader::kNotReadYet;
        reader.zunoLedLevel = 0;
        run("pc battery 80");
        run("pc charging 1");
    }
    void TearDown() override
    {
        reader.requestInterruption();
        reader.wait();
        PipeServerFixture::TearDown();
    }
    // Starts the loop and gives the pushes of its first detection.
    QList<QByteArray> start(int firstPushes)
    {
        reader.start();
        return client.waitForMessages(firstPushes);
    }
    // Starts the loop with a Zuno attached and gives what arrived once the
    // last of the Zuno's values of the first detection is there.
    QList<QByteArray> startWithZuno()
    {
        reader.start();
        vorn::test::waitUntil([&] {
            return std::any_of(client.messages().cbegin(), client.messages().cend(), [](const QByteArray& message) {
                return message.startsWith(R"({"cmd":"getZunoBatteryNum")");
            });
        });
        return client.messages();
    }
    int count(const QByteArray& message) { return client.messages().count(message); }
    QList<QByteArray> waitFor(const QByteArray& message) { return client.waitForMessage(message); }

    EcDirverReader& reader = *EcDirverReader::instance();
    PipeTestClient client;
};

} // namespace

TEST_F(PollingLoop, WithoutAccessoryOnlyThePcValuesArePushed)
{
    EXPECT_EQ(start(2), QList<QByteArray>({push("getVornChargingStatus", "1"), push("getVornBatteryNum", "80")}));
    EXPECT_EQ(client.messagesAfter(kSomePassesMs).size(), 2);
    EXPECT_EQ(reader.mcuLinkModel, 0);
}

TEST_F(PollingLoop, DockAttachAndDetachArePushedOnce)
{
    start(2);
    run("attach 1");
    waitFor(kDock);
    run("detach");
    waitFor(kDisconnected);
    client.messagesAfter(kSomePassesMs);
    EXPECT_EQ(count(kDock), 1);
    EXPECT_EQ(count(kDisconnected), 1);
}

TEST_F(PollingLoop, GraphicsDockIsPushedAsGraphicsAndEngaged)
{
    start(2);
    run("attach 3");
    waitFor(push("changeAccessoryType", "graphics"));
    EXPECT_TRUE(reader.graphicsAttached);
    EXPECT_TRUE(vorn::test::waitUntil([&] {
        return log.hasLine("GraphicsActive_log: Received graphics connected signal, begin active process.");
    }));
}

TEST_F(PollingLoop, ZunoAtStartPushesThePcValuesBeforeAndAfterTheZunos)
{
    run("attach 4");
    run("accessory 4 battery 55");
    const QByteArray pcCharging = push("getVornChargingStatus", "1");
    const QByteArray pcBattery = push("getVornBatteryNum", "80");
    const QList<QByteArray> first = startWithZuno();
    ASSERT_GE(first.size(), 5);
    EXPECT_EQ(first.mid(0, 2), QList<QByteArray>({pcCharging, pcBattery}));
    EXPECT_EQ(first.at(4), push("getZunoBatteryNum", "55"));
    // Pushed again after the Zuno's: each one reaches the client a second time
    // unless its first push still waited, which then took the value.
    const QList<QByteArray> all = client.messagesAfter(kSomePassesMs);
    for (const QByteArray& again : all.mid(5))
        EXPECT_TRUE(again == pcCharging || again == pcBattery) << again.toStdString();
    EXPECT_LE(all.count(pcCharging), 2);
    EXPECT_LE(all.count(pcBattery), 2);
    // Unchanged values are not pushed again.
    EXPECT_EQ(client.messagesAfter(kSomePassesMs), all);
}

TEST_F(PollingLoop, ZunoModeKeyIsPushedEveryTimeItIsPressed)
{
    run("attach 4");
    startWithZuno();
    const QByteArray key = push("getzunoModeKey", "3");
    run("mode-key 3");
    waitFor(key);
    run("mode-key 3");
    vorn::test::waitUntil([&] { return count(key) == 2; });
    EXPECT_EQ(count(key), 2);
}

// The PC's and the Zuno's battery level and charging state, each flipping at
// 5 Hz for a minute while the client keeps asking: a reply waits behind one
// message of each state at most, and the client ends with the last values.
TEST_F(PollingLoop, FlappingValuesNeverHoldARepliesBack)
{
    run("attach 4");
    startWithZuno();
    std::atomic<bool> flapping{true};
    std::thread flapper([&] {
        for (int i = 0; flapping; ++i) {
            const bool odd = i % 2;
            run(odd ? "pc battery 81" : "pc battery 80");
            run(odd ? "pc charging 0" : "pc charging 1");
            run(odd ? "accessory 4 battery 56" : "accessory 4 battery 55");
            run(odd ? "accessory 4 charging 1" : "accessory 4 charging 0");
            vorn::timing::sleep(200);
        }
    });
    // The states a Zuno pass pushes (four flapping, the LED level), and the message already taken.
    constexpr int kMostAhead = 5 + 1;
    const QByteArray reply = R"({"cmd":"getAccessoryType","data":"zuno"})";
    QElapsedTimer flappingFor;
    flappingFor.start();
    int mostAhead = 0;
    while (flappingFor.elapsed() < vorn::timing::scaled(60000) && mostAhead <= kMostAhead) {
        const int before = client.messages().size();
        client.write(PipeServerFixture::request("getAccessoryType"));
        if (!vorn::test::waitUntil([&] { return client.messages().mid(before).contains(reply); })) {
            ADD_FAILURE() << "a reply never came";
            break;
        }
        mostAhead = std::max(mostAhead, int(client.messages().mid(before).indexOf(reply)));
    }
    flapping = false;
    flapper.join();
    EXPECT_LE(mostAhead, kMostAhead) << "messages that arrived before a reply";

    run("pc battery 30");
    run("pc charging 1");
    run("accessory 4 battery 40");
    run("accessory 4 charging 1");
    const QList<QByteArray> last = {push("getVornBatteryNum", "30"), push("getVornChargingStatus", "1"),
                                    push("getZunoBatteryNum", "40"), push("getZunoChargingStatus", "1")};
    ASSERT_TRUE(vorn::test::waitUntil([&] {
        for (const QByteArray& value : last) {
            if (!client.messages().contains(value))
                return false;
        }
        return true;
    }));
    client.messagesAfter(kSomePassesMs);
    for (const QByteArray& value : last) {
        const QByteArray name = value.left(value.indexOf(R"(","data")"));
        QByteArray latest;
        for (const QByteArray& message : client.messages()) {
            if (message.startsWith(name))
                latest = message;
        }
        EXPECT_EQ(latest, value);
    }
}

// The LED level dragged: the pipe's tasks write one level each, side by side,
// and from the burst's first EC access to its last only its writes reach the EC.
TEST_F(PollingLoop, NoPassTouchesTheEcDuringABurstOfLedWrites)
{
    run("attach 4");
    startWithZuno();
    ZunoAccessoryManager& zuno = *ZunoAccessoryManager::instance();
    constexpr int kWrites = 8;
    const auto isLedWrite = [](const vorn::ecsim::XdataAccess& access) {
        return access.write
            && (access.address == ec::XEC_APP_CMD_DATA0
                || (access.address == ec::XEC_APP_CMD && access.value == ec::APP_EC_LED_WRITE));
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> writers;
        {
            // All of them have begun before the first reaches the EC.
            const QMutexLocker lock(&vornDeviceInfos::ecMutex);
            clearObservations();
            for (int level = 0; level < kWrites; ++level)
                writers.emplace_back([&zuno, level] { zuno.setZunoLedLight(level); });
            while (zuno.pendingLedWrites < kWrites)
                std::this_thread::yield();
        }
        for (std::thread& writer : writers)
            writer.join();
        const std::vector<vorn::ecsim::XdataAccess> trace = xdataTrace();
        const auto first = std::find_if(trace.begin(), trace.end(), isLedWrite);
        const auto last = std::find_if(trace.rbegin(), trace.rend(), isLedWrite).base();
        ASSERT_EQ(std::count_if(first, last, isLedWrite), 2 * kWrites) << "round " << round;
        EXPECT_TRUE(std::all_of(first, last, isLedWrite)) << "round " << round;
        EXPECT_FALSE(reader.pollingPaused);
        // The loop goes on between bursts.
        client.messagesAfter(300);
    }
    EXPECT_EQ(zuno.pendingLedWrites, 0);
}

TEST_F(PollingLoop, UnknownCodeAtStartCountsAsAChangeOnceKnown)
{
    run("attach 9");
    start(2);
    // Logged after the PC's values are pushed: not necessarily before they arrive.
    EXPECT_TRUE(vorn::test::waitUntil([&] { return log.hasLine("Unknown accessory: 9"); }));
    vorn::test::waitUntil([&] { return reader.mcuLinkModel == 9; });
    run("attach 1");
    waitFor(kDock);
    EXPECT_EQ(count(kDock), 1);
}

TEST_F(PollingLoop, PausedLoopLeavesThePortsAlone)
{
    start(2);
    reader.pollingPaused = true;
    // A pass that was under way when the flag was set may still end.
    client.messagesAfter(kSomePassesMs / 3);
    clearObservations();
    run("attach 1");
    client.messagesAfter(kSomePassesMs);
    EXPECT_TRUE(portTrace().empty());
    EXPECT_EQ(count(kDock), 0);
    reader.pollingPaused = false;
    waitFor(kDock);
}

TEST_F(PollingLoop, FailedLinkReadIsADisconnectionUntilTheNextGoodRead)
{
    run("attach 1");
    start(2);
    vorn::test::waitUntil([&] { return reader.mcuLinkModel == 1; });
    run("no-answer 0x06A0 1");
    const QList<QByteArray> messages = waitFor(kDock);
    ASSERT_GE(messages.size(), 4);
    EXPECT_EQ(messages.mid(2), QList<QByteArray>({kDisconnected, kDock}));
}

TEST_F(PollingLoop, ClosedGateHoldsTheFirstDetectionBack)
{
    // The EC-answered flag is never cleared: only a process whose EC never answered has this case.
    if (vornDeviceInfos::EcDirverControllerHal::instance()->ecAnswered())
        GTEST_SKIP() << "the EC already answered in this process";
    // An EC update started while the EC has not answered yet, a silent EC for instance.
    reader.pauseEcAccess(true);
    reader.start();
    EXPECT_TRUE(client.messagesAfter(kSomePassesMs).isEmpty());
    EXPECT_FALSE(log.hasLine("getAccessoryTypeForFirst Enter |"));

    // The service's own EC update opens it again: the detection goes on.
    reader.pauseEcAccess(false);
    EXPECT_EQ(client.waitForMessages(2), QList<QByteArray>({push("getVornChargingStatus", "1"), push("getVornBatteryNum", "80")}));
    EXPECT_TRUE(vorn::test::waitUntil([&] { return log.hasLine("getAccessoryTypeForFirst finish normal."); }));
}
