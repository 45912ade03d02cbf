// The EC update as the system runs it: VornService on the simulated EC
// answers the control centre's request through the real socket, the updater
// rewrites Flasko's settings and runs a stand-in Flasko in its folder, and
// the pipe client's fallback restart comes only once that Flasko has ended.
#include "ServiceHostFixture.h"

#include "web/updater/OtaUpdater.h"
#include "web/updates/KeptUpdateNames.h"

#include "core/pipeclient/ControlCentreSendQueue.h"
#include "core/pipeclient/VornPipeClient.h"
#include "pipe/PipePath.h"
#include "PipeClientFixture.h"
#include "sendqueue/SendQueueThread.h"
#include "support/EventWaits.h"
#include "support/TempInstallation.h"
#include "timing/Timing.h"

#include <QFile>

#include <memory>

namespace vorn::service::test {

namespace {

// The control centre's other parts as the pipe client and the updater meet them.
class ControlCentreParts final : public vorn::core::PowerSettingRestore,
                                 public vorn::core::AccessoryCodeStore,
                                 public vorn::core::SystemRestart,
                                 public vorn::web::UpdaterPeers {
public:
    ControlCentreParts(QStringList& events, const QString& flaskoEnded)
        : m_events(events)
        , m_flaskoEnded(flaskoEnded)
    {
    }

    void getNoPowerModeFromLocal() override { m_events.append("restoreSleepButton"); }
    void setAccessoryCodeForQml(quint8) override {}
    QString getAccessoryCodeForQml() const override { return {}; }
    bool restart(int delaySeconds) override
    {
        m_events.append(QStringLiteral("restart(%1)%2")
                            .arg(delaySeconds)
                            .arg(QFile::exists(m_flaskoEnded) ? " after Flasko" : " during Flasko"));
        return true;
    }
    void parkSleepButton() override { m_events.append("parkSleepButton"); }
    void restoreSleepButton() override { getNoPowerModeFromLocal(); }
    QString productModel() override { return {}; }
    int downLoadBiosPackages() override { return -1; }
    void send(ServiceRequest request) override
    {
        ASSERT_EQ(request, ServiceRequest::StartEcUpdate);
        client->requestStartEcUpdate();
    }
    void quitAppBeforeRestart() override {}
    void quitApplication() override {}

    VornPipeClient* client = nullptr;

private:
    QStringList& m_events;
    const QString m_flaskoEnded;
};

class EcUpdateEndToEnd : public ServiceHostTest {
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
        client.reset();
        vorn::timing::setScale(1);
    }

    vorn::test::TempInstallation controlCentre;
    QStringList events;
    ControlCentreParts parts{events, controlCentre.filePath("function/EC/ended")};
    std::unique_ptr<SendQueueThread> queue;
    std::unique_ptr<VornPipeClient> client;
};

TEST_F(EcUpdateEndToEnd, ServiceLetsGoFlaskoFlashesAndTheFallbackWaitsForIt)
{
    controlCentre.writeFile("function/EC/uiset.ini",
                            "[Info]\r\nACPI PORT=0x62\r\nAutoFlash=0\r\nSilentRun=0\r\nBinName=OLD\r\nShutdown=0\r\nEND");
    controlCentre.writeFile("function/EC/EC_V1.2.bin", "image");
    // Flasko takes twice the shortened fallback wait, and well within its
    // own shortened bound.
    controlCentre.writeFile("function/EC/Flasko", "#!/bin/sh\npwd > started\nsleep 0.6\n: > ended\n");
    QFile::setPermissions(controlCentre.filePath("function/EC/Flasko"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    vorn::web::setPackageFileName(vorn::web::UpdateKind::Ec, "EC_V1.2.bin");

    OtaUpdater updater(&parts);
    queue = std::make_unique<SendQueueThread>(
        vorn::core::controlCentreSendQueueSettings([this](const QString& message) { client->sendData(message); }));
    queue->start();
    client = std::make_unique<VornPipeClient>(vorn::pipe::pipeSocketPath(), queue.get());
    client->setPeers({updater.firmwareUpdateSteps(), &parts, &parts, &parts});
    parts.client = client.get();
    QObject::connect(client.get(), &VornPipeClient::ecWriteIniFailed, [&] { events.append("ecWriteIniFailed"); });

    updater.requestEcUpdate();
    // The client's five-minute fallback, shortened once the hand-over has
    // been asked for at the real pace, which the service keeps as well.
    vorn::timing::setScale(0.001);
    ASSERT_TRUE(vorn::test::waitUntil([&] { return events.filter("restart").size() == 1; }))
        << events.join('\n').toStdString() << serviceOutput().toStdString();
    EXPECT_EQ(events, QStringList({"parkSleepButton", "ecWriteIniFailed", "restart(3) after Flasko"}));
    EXPECT_EQ(controlCentre.readFile("function/EC/started"), controlCentre.filePath("function/EC").toUtf8() + "\n");
    EXPECT_EQ(controlCentre.readFile("function/EC/uiset.ini"),
              "[Info]\r\nACPI PORT=0x68\r\nAutoFlash=1\r\nSilentRun=1\r\nBinName=EC_V1.2\r\nShutdown=1\r\nEND\r\n");
}

} // namespace

} // namespace vorn::service::test
