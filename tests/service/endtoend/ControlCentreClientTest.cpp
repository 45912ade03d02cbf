// The control centre's own pipe client against VornService as the system runs
// it: the first connection's start-up queries are answered, and an accessory
// attached in the EC reaches the client as a change of accessory type.
#include "PipeClientFixture.h"
#include "ServiceHostFixture.h"
#include "SignalLog.h"

#include "core/pipeclient/ControlCentreSendQueue.h"
#include "core/pipeclient/VornPipeClient.h"
#include "pipe/PipePath.h"
#include "sendqueue/SendQueueThread.h"
#include "support/EventWaits.h"

#include <memory>

namespace vorn::service::test {

namespace {

bool hasEventStartingWith(const QStringList& events, const QString& start)
{
    for (const QString& event : events) {
        if (event.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

class ControlCentreClientTest : public ServiceHostTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServiceHostTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startRunningService());
    }

    void TearDown() override
    {
        if (queue)
            vorn::test::stopSendQueue(*queue);
        signalLog.reset();
        client.reset();
    }

    void startClient()
    {
        queue = std::make_unique<SendQueueThread>(
            vorn::core::controlCentreSendQueueSettings([this](const QString& message) { client->sendData(message); }));
        queue->start();
        client = std::make_unique<VornPipeClient>(vorn::pipe::pipeSocketPath(), queue.get());
        signalLog = std::make_unique<vorn::test::SignalLog>(client.get(), &events);
    }

    bool seen(const QString& start)
    {
        return vorn::test::waitUntil([&] { return hasEventStartingWith(events, start); });
    }

    QStringList events;
    std::unique_ptr<SendQueueThread> queue;
    std::unique_ptr<VornPipeClient> client;
    std::unique_ptr<vorn::test::SignalLog> signalLog;
};

TEST_F(ControlCentreClientTest, StartUpQueriesAreAnsweredAndAnAttachedAccessoryArrives)
{
    startClient();

    // The Zuno accessory of the simulated EC, then the other start-up answers.
    EXPECT_TRUE(seen(QStringLiteral("changeAccessoryType(zuno)"))) << events.join('\n').toStdString();
    EXPECT_TRUE(seen(QStringLiteral("changeMcuVerText(")));
    EXPECT_TRUE(seen(QStringLiteral("getEcPowerModeFirstResultSignal(")));
    EXPECT_TRUE(seen(QStringLiteral("getVornPowerModeResultSignal(")));
    EXPECT_TRUE(seen(QStringLiteral("setSmartChargingResultSignal(")));

    events.clear();
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QStringLiteral("2")}).exitCode, 0);
    EXPECT_TRUE(seen(QStringLiteral("changeAccessoryType(graphics)"))) << events.join('\n').toStdString();
}

} // namespace vorn::service::test
