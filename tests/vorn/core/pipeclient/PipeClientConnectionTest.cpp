// Connecting, reconnecting, the one start-up query sequence, the check of the
// server's credentials, and writes handed from the queue thread.
#include "PipeClientFixture.h"

#include "core/pipeclient/VornPipeClient.h"
#include "core/base/VornTiming.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QProcess>

#include <atomic>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorn::test;
namespace timing = vorn::core::timing;

class PipeClientConnection : public PipeClientFixture {
protected:
    PipeClientConnection()
        : PipeClientFixture(0.02)
    {
    }
};

TEST_F(PipeClientConnection, StartUpQueriesFollowTheFirstConnectionOnly)
{
    startConnectedClient();
    EXPECT_EQ(queriesSent(), startUpQueries());

    // The service restarts at once: the client is back at once, and asks nothing.
    server.dropClient();
    ASSERT_TRUE(waitUntil([&] { return server.connections() == 2 && server.hasClient(); }));
    pass(timing::pipeInitInfosFirstWaitMs + 4 * timing::pipeInitInfosStepWaitMs);
    EXPECT_EQ(queriesSent(), startUpQueries());
}

// Leaving the privacy page asks again, smart charging before the power mode
// and without the start-up power-mode request.
TEST_F(PipeClientConnection, TheSecondStartUpQueriesGoOutInTheirOwnOrder)
{
    startConnectedClient();
    client->getInitInfosSecond();
    ASSERT_TRUE(server.waitForRequests(QStringLiteral("getVornPowerMode"), 2));
    EXPECT_EQ(queriesSent().mid(startUpQueries().size()).join(' ').toStdString(),
              "getAccessoryType() getMcuVersion() getSmartChargingStatus() getVornPowerMode()");
}

TEST_F(PipeClientConnection, AMessageCutOffByTheLostConnectionLeavesTheNextConnectionsMessagesWhole)
{
    startConnectedClient();
    // The service went down in the middle of a message and came back.
    serviceSends(R"({"cmd":"getVornZunoSnCode","data":"cut)");
    pass(timing::pipeInitInfosStepWaitMs); // the client has read it
    server.dropClient();
    ASSERT_TRUE(waitUntil([&] { return server.connections() == 2 && server.hasClient(); }));

    EXPECT_EQ(eventsAfter(R"({"cmd":"getVornZunoSnCode","data":"whole"})", 1),
              QStringList{"getVornZunoSnCodeResultSignal(whole)"});
}

TEST_F(PipeClientConnection, RetriesUntilTheServiceListensAndAfterItStops)
{
    LogCapture log;
    startClient(); // nobody listens yet
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to connect to server: the service is not listening yet (no socket at ")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Invalid name")));
    pass(2 * timing::pipeReconnectIntervalMs);
    EXPECT_EQ(server.connections(), 0);

    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.waitForRequests("getSmartChargingStatus", 1));
    EXPECT_EQ(queriesSent(), startUpQueries());

    // The service is gone for a while; the retry timer finds it again.
    server.stop();
    pass(2 * timing::pipeReconnectIntervalMs);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(server.waitForClient());
    EXPECT_EQ(server.connections(), 2);
    pass(timing::pipeInitInfosFirstWaitMs + 4 * timing::pipeInitInfosStepWaitMs);
    EXPECT_EQ(queriesSent(), startUpQueries());
}

TEST_F(PipeClientConnection, ServerOfAnotherUserIsDroppedUnheardAndRetried)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a server as another user";
    // A folder the other user can listen in, below one it can pass through.
    const QString dir = install.filePath("foreign");
    QDir().mkpath(dir);
    ASSERT_EQ(::chown(QFile::encodeName(dir).constData(), 65534, 65534), 0);
    ::chmod(QFile::encodeName(install.path()).constData(), 0711);
    const QString socketPath = dir + "/vornPipe";

    QProcess foreign;
    foreign.start(FOREIGN_PIPE_SERVER, {socketPath, "65534"});
    ASSERT_TRUE(foreign.waitForReadyRead(10000)) << foreign.readAllStandardError().toStdString();
    ASSERT_EQ(foreign.readLine().trimmed(), "ready");

    startClient(socketPath);

    // Two connections: the first is dropped, the retry timer makes another.
    QByteArray seen;
    ASSERT_TRUE(waitUntil([&] {
        seen += foreign.readAllStandardOutput();
        return seen.count("connection") >= 2;
    })) << seen.toStdString();
    pass(timing::pipeInitInfosFirstWaitMs + 4 * timing::pipeInitInfosStepWaitMs);
    foreign.kill();
    foreign.waitForFinished();
    seen += foreign.readAllStandardOutput();

    EXPECT_EQ(seen.count("connection []"), seen.count("connection")) << seen.toStdString();
    EXPECT_TRUE(events.isEmpty()) << events.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(install.filePath("restartGpuFlag.ini")));
}

TEST_F(PipeClientConnection, QueueThreadWritesWaitForTheClientsThread)
{
    startConnectedClient();
    std::atomic<bool> returned{false};
    std::thread sender([&] {
        client->sendData(R"({"cmd":"getDockLedStatus","data":""})");
        returned = true;
    });
    // While this thread, which owns the socket, does not serve events, the
    // write cannot happen and the queue thread waits for it.
    ::usleep(50 * 1000);
    EXPECT_FALSE(returned);
    ASSERT_TRUE(waitUntil([&] { return returned.load(); }));
    sender.join();
    ASSERT_TRUE(server.waitForRequests("getDockLedStatus", 1));
}
