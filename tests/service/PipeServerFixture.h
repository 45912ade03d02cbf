#pragma once
// The service's pipe server in the test process, against the in-process
// simulated EC, on real time scaled down: its pauses are what the tests watch.
// The socket lives in a folder of this process, which a client of another
// user can reach.

#include "AccessoryManagerFixture.h"
#include "PipeTestClient.h"

#include "service/VornPipeServer.h"

namespace vorn::service::test {

class PipeServerFixture : public AccessoryManagerFixture {
protected:
    void SetUp() override;

    // The request as compact JSON, with "data" when it is given.
    static QByteArray request(const char* command, const char* data = "");
    // Writes one request and gives its reply, the next message to arrive.
    static QByteArray exchange(PipeTestClient& client, const QByteArray& bytes);
    // Writes a request that gets no reply, followed by one that does, and
    // gives whatever arrived besides the second one's reply.
    static QList<QByteArray> unanswered(PipeTestClient& client, const QByteArray& bytes);

    vornPipeServer::VornPipeServer* server = nullptr;
};

} // namespace vorn::service::test
