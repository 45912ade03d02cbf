#pragma once
// A pipe client as the program runs it: its own send-queue thread, a scripted
// service on a socket of a temporary installation folder, recorders for the
// parts its handlers call, and one ordered list of what happened.

#include "FakePipeServer.h"
#include "RecordingPeers.h"
#include "SignalLog.h"
#include "support/TempInstallation.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

class SendQueueThread;
class VornPipeClient;

namespace vorn::test {

// Stops a client's send queue and waits for its thread, serving the writes it
// may be handing to this thread meanwhile.
void stopSendQueue(SendQueueThread& queue);

class PipeClientFixture : public ::testing::Test {
protected:
    // Every specified wait runs at this fraction; the order of events stays.
    explicit PipeClientFixture(double timeScale);
    ~PipeClientFixture() override;

    // Creates the client, which makes its first connection attempt at once,
    // to the scripted server unless another socket is named.
    void startClient(const QString& socketPath = QString());
    // Starts the client against a listening server and waits until its
    // start-up queries are out, so that tests begin on a quiet line.
    void startConnectedClient();

    // Writes bytes as the service would, and waits until as many events as
    // expected have happened and then for a marker message behind them, so
    // that nothing unexpected that followed goes unseen.
    void serviceSends(const QByteArray& bytes);
    QStringList eventsAfter(const QByteArray& bytes, int expectedCount);

    // The start-up queries of a first connection, in the order sent.
    static QStringList startUpQueries();
    QStringList queriesSent() const;

    // Waits processing events for a specified time (scaled like the client's).
    static void pass(int specifiedMs);

    TempInstallation install;
    QStringList events;
    RecordingPeers recorder{&events};
    FakePipeServer server{install.filePath("run/vornPipe")};
    std::unique_ptr<SendQueueThread> queue;
    std::unique_ptr<VornPipeClient> client;
    std::unique_ptr<SignalLog> signalLog;
};

} // namespace vorn::test
