#pragma once
// A web client on fake device facts against the stand-in web service, in a
// temporary installation folder, with its signals recorded and the network
// taken as connected.

#include "ClientRecorder.h"
#include "FakeUpdatePeers.h"
#include "WebServiceFixture.h"

#include "support/TempInstallation.h"

namespace vorn::test {

class WebClientFixture : public WebServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Waits until the event has been recorded.
    bool waitFor(const QString& event);

    std::unique_ptr<TempInstallation> installation;
    FakeUpdatePeers peers;
    std::unique_ptr<VornWebClient> client;
    std::unique_ptr<ClientRecorder> recorder;
};

} // namespace vorn::test
