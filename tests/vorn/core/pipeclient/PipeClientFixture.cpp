/*
 * Runs a pipe client with its send queue against the scripted server and gathers everything that
 * happens in one list, events. Tests start the client, let the server write bytes, and compare the
 * events or the recorded queries. The client's socket is served by the test's thread while the
 * queue runs on another, which decides the order of starting and stopping here.
 */
#include "PipeClientFixture.h"

#include "core/pipeclient/AccessoryConnection.h"
#include "core/pipeclient/ControlCentreSendQueue.h"
#include "core/base/EventWait.h"
#include "core/pipeclient/VornPipeClient.h"
#include "sendqueue/SendQueueThread.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDir>

namespace vorn::test {

namespace {

const QByteArray marker = R"({"cmd":"getVornZunoSnCode","data":"marker"})";
const QString markerEvent = QStringLiteral("getVornZunoSnCodeResultSignal(marker)");

} // namespace

PipeClientFixture::PipeClientFixture(double timeScale)
{
    vorn::timing::setScale(timeScale);
    QDir().mkpath(install.filePath("run"));
    // These two are not members of the fixture, so a value set by an earlier test would otherwise
    // carry over.
    hasDockConnect = 0;
    hasGpuConnect = 0;
}

void stopSendQueue(SendQueueThread& queue)
{
    queue.stopSending();
    queue.setRunning(false);
    // The queue thread may be blocked on a write handed to this thread. Waiting without serving
    // events would leave both waiting for each other, hence slices of 5 ms.
    while (!queue.wait(5))
        QCoreApplication::processEvents();
}

PipeClientFixture::~PipeClientFixture()
{
    // The queue goes first because its callback uses client, which must still exist for the last
    // writes.
    if (queue)
        stopSendQueue(*queue);
    signalLog.reset();
    client.reset();
}

void PipeClientFixture::startClient(const QString& socketPath)
{
    // The client needs the queue's pointer, so the queue is made first. The callback therefore
    // captures the fixture and looks up client only when a message goes out.
    queue = std::make_unique<SendQueueThread>(
        vorn::core::controlCentreSendQueueSettings([this](const QString& message) { client->sendData(message); }));
    queue->start();
    client = std::make_unique<VornPipeClient>(socketPath.isEmpty() ? server.socketPath() : socketPath, queue.get());
    client->setPeers(recorder.peers());
    signalLog = std::make_unique<SignalLog>(client.get(), &events);
}

void PipeClientFixture::startConnectedClient()
{
    ASSERT_TRUE(server.listen());
    startClient();
    ASSERT_TRUE(server.waitForClient());
    // This is the last of the start-up queries, so once it has arrived the others have too.
    ASSERT_TRUE(server.waitForRequests(QStringLiteral("getSmartChargingStatus"), 1));
}

void PipeClientFixture::serviceSends(const QByteArray& bytes)
{
    server.send(bytes);
}

QStringList PipeClientFixture::eventsAfter(const QByteArray& bytes, int expectedCount)
{
    events.clear();
    server.send(bytes);
    waitUntil([&] { return events.size() >= expectedCount; });
    // Messages are handled in the order sent, so once the marker's event appears, any surplus
    // event from the bytes before it is already in the list. A wait that times out is not reported
    // here; the caller's comparison shows it.
    server.send(marker);
    waitUntil([&] { return events.contains(markerEvent); });
    events.removeAll(markerEvent);
    return events;
}

QStringList PipeClientFixture::startUpQueries()
{
    return {"getAccessoryType()", "getMcuVersion()", "powerModeControl(first)", "getVornPowerMode()",
            "getSmartChargingStatus()"};
}

QStringList PipeClientFixture::queriesSent() const
{
    QStringList sent;
    for (const auto& request : server.requests())
        sent.append(request.message.value("cmd").toString() + '(' + request.message.value("data").toString() + ')');
    return sent;
}

void PipeClientFixture::pass(int specifiedMs)
{
    vorn::core::waitProcessingEvents(specifiedMs);
}

} // namespace vorn::test
