// The EC polling thread's loop against the simulated EC, its pushes caught on
// a real pipe client, on real time scaled down.
#include "PipeServerFixture.h"

#include "service/EcDirverControllerHal.h"
#include "service/EcDirverReader.h"

#include "ecmap/EcRegisterMap.h"
#include "support/EventWaits.h"

using namespace vorn::service::test;
using vornDeviceInfos::EcDirverReader;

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

TEST_F(PollingLoop, ZunoAtStartPushesThePcValuesTwice)
{
    run("attach 4");
    run("accessory 4 battery 55");
    const QByteArray pcCharging = push("getVornChargingStatus", "1");
    const QByteArray pcBattery = push("getVornBatteryNum", "80");
    const QList<QByteArray> first = start(7);
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(first.mid(0, 2), QList<QByteArray>({pcCharging, pcBattery}));
    EXPECT_EQ(first.at(4), push("getZunoBatteryNum", "55"));
    EXPECT_EQ(first.mid(5, 2), QList<QByteArray>({pcCharging, pcBattery}));
    // Unchanged values are not pushed again.
    EXPECT_EQ(client.messagesAfter(kSomePassesMs).size(), 7);
}

TEST_F(PollingLoop, ZunoModeKeyIsPushedEveryTimeItIsPressed)
{
    run("attach 4");
    start(7);
    const QByteArray key = push("getzunoModeKey", "3");
    run("mode-key 3");
    waitFor(key);
    run("mode-key 3");
    vorn::test::waitUntil([&] { return count(key) == 2; });
    EXPECT_EQ(count(key), 2);
}

TEST_F(PollingLoop, UnknownCodeAtStartCountsAsAChangeOnceKnown)
{
    run("attach 9");
    start(2);
    EXPECT_TRUE(log.hasLine("Unknown accessory: 9"));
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
