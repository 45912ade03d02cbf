#include "WebClientFixture.h"

#include "web/frame/ConnectStatus.h"

#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace vorn::test {

void WebClientFixture::SetUp()
{
    WebServiceFixture::SetUp();
    installation = std::make_unique<TempInstallation>();
    client = std::make_unique<VornWebClient>(peers);
    recorder = std::make_unique<ClientRecorder>(*client);
    connectStatus = 1;
}

void WebClientFixture::TearDown()
{
    // Requests still in flight end before the client goes.
    QThreadPool::globalInstance()->waitForDone();
    // Delivers what the finished requests have posted while client and recorder still exist.
    QCoreApplication::processEvents();
    // The recorder was built on the client, so it goes first.
    recorder.reset();
    client.reset();
    installation.reset();
    connectStatus = 0;
    WebServiceFixture::TearDown();
}

bool WebClientFixture::waitFor(const QString& event)
{
    return waitUntil([this, event] { return recorder->has(event); });
}

} // namespace vorn::test
