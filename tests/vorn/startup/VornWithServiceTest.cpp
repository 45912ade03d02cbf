// Vorn against VornService as the system runs it: Vorn itself creates and
// starts the service through scmd from its installation folder, its pipe
// client is answered by the service on ecsimd, its web client by websimd,
// and at quit the power limits go back to the EC's automatic control.

#include "ServiceHostFixture.h"
#include "VornProcess.h"
#include "WebSimDaemon.h"
#include "WebSimTestSupport.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"
#include "support/EventWaits.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace vorn::service::test {

namespace {

const QString powerLimitControl = QStringLiteral("0x04A7");

} // namespace

class VornWithServiceTest : public ServiceHostTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ServiceHostTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(stageService(true));
        // Vorn beside the staged service's folder, where its installation keeps it.
        installation = std::make_unique<vorn::test::VornInstallation>(peers.root.filePath(QStringLiteral("install")));
        installation->setVariable(QStringLiteral("VORN_SCM_SOCKET"), scm.socketPath());
        installation->setVariable(QStringLiteral("VORN_PIPE_DIR"), peers.root.filePath(QStringLiteral("pipe")));
        installation->setVariable(QStringLiteral("PATH"),
                                  QStringLiteral(SC_DIR ":") + QString::fromLocal8Bit(qgetenv("PATH")));
    }

    QString ecsim(const QStringList& arguments) const { return peers.ecsim.ctl(arguments).output.trimmed(); }

    std::unique_ptr<vorn::test::VornInstallation> installation;
};

TEST_F(VornWithServiceTest, VornInstallsTheServiceWhichManagesThePowerLimitsUntilVornQuits)
{
    // No product power mode: the service answers "hide" and the root
    // document leaves the power limits to the service, then quits.
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("preset"), QStringLiteral("none")}).exitCode, 0);
    vorn::test::VornProcess vorn(*installation, {QStringLiteral("--quit-on-power-mode")});
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
    EXPECT_EQ(vorn.exitCode(), 0) << vorn.output().toStdString();

    vorn::scm::ServiceConfig config;
    ASSERT_EQ(vorn::scm::manager().queryServiceConfig(serviceName, &config), vorn::scm::NO_ERROR);
    EXPECT_EQ(config.binaryPathName,
              QLatin1Char('"') + installation->path() + QStringLiteral("/VornService/VornService\""))
        << vorn.output().toStdString();
    EXPECT_EQ(config.startType, vorn::scm::SERVICE_AUTO_START);
    EXPECT_EQ(scm.status(serviceName).currentState, vorn::scm::SERVICE_RUNNING);

    // "first" at the first connection put the limits under manual control,
    // "last" at quit handed them back.
    EXPECT_TRUE(vorn::test::waitUntil([&] { return serviceOutput().contains(QStringLiteral("\\\"last\\\"")); }))
        << serviceOutput().toStdString();
    EXPECT_TRUE(vorn::test::waitUntil([&] { return ecsim({QStringLiteral("get"), powerLimitControl}) == "0"; }))
        << ecsim({QStringLiteral("get"), powerLimitControl}).toStdString();
    const QString writes = ecsim({QStringLiteral("xdata-trace")});
    const qsizetype manual = writes.indexOf(QStringLiteral("W ") + powerLimitControl + QStringLiteral(" 0x01"));
    EXPECT_GE(manual, 0) << writes.toStdString();
    EXPECT_GT(writes.indexOf(QStringLiteral("W ") + powerLimitControl + QStringLiteral(" 0x00"), manual), manual)
        << writes.toStdString();
}

TEST_F(VornWithServiceTest, WholeBackEndPublishesEveryPropertyAndChecksAnAccessoryAttachedLater)
{
    // The second graphics dock attached before the start, and the service
    // serving already, so that its answer comes during the first network
    // check rather than after the pipe client's next connection attempt.
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QStringLiteral("5")}).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(createAndStart());
    ASSERT_NO_FATAL_FAILURE(waitUntilRunning());
    vorn::websim::test::WebSimDaemon web;
    ASSERT_TRUE(web.start(vorn::websim::test::sampleFixture()));
    installation->setVariable(QStringLiteral("VORN_WEBSERVICEHOST"), QStringLiteral("127.0.0.1"));
    installation->setVariable(QStringLiteral("VORN_WEBSERVICEPORT"), QString::number(web.port()));
    installation->setVariable(QStringLiteral("VORN_WEBSERVICESCHEME"), QStringLiteral("http"));
    installation->setVariable(QStringLiteral("VORN_SERVICEACCOUNTNAME"), QStringLiteral("vorn-sample-service"));
    installation->setVariable(QStringLiteral("VORN_SERVICEACCOUNTPASSWORD"), QStringLiteral("sample-service-password"));
    // A user's profile: the PC reports its activation when the web client
    // comes up and each time the network comes back, which it does once here.
    ASSERT_TRUE(QDir(installation->path()).mkpath(QStringLiteral("Users/someone")));
    installation->setVariable(QStringLiteral("VORN_NETWORK_STATE"), QStringLiteral("connected, disconnected, connected"));

    vorn::test::VornProcess vorn(*installation,
                                 {QStringLiteral("--switch-language"), QStringLiteral("--quit-after-mcu-check")});
    ASSERT_TRUE(vorn.waitForOutput(QStringLiteral("qml: WEBMEMBERS"))) << vorn.output().toStdString();

    const QStringList early{"pipeClient", "appAutoRun", "langSetting", "appInfo", "deviceInfos", "Driverlist",
                            "CredentialManager", "requestServer", "trayIconController", "zunoFunctionSetting",
                            "otaUpdater", "CNletter"};
    const QStringList late{"location", "vornWebClient", "powerManager", "keyListener", "accessoryConnectWindow",
                           "productUpdateData", "hostUpdateData", "recommendUpdateData"};
    // Inside the first network check the late properties are not there yet.
    for (const char* stage : {"ATLOAD", "INCHECK"}) {
        const QJsonObject seen = vorn.properties(QString::fromLatin1(stage));
        for (const QString& name : early)
            EXPECT_EQ(seen.value(name).toString(), QStringLiteral("object")) << stage << " " << name.toStdString();
        for (const QString& name : late + QStringList{"FIRSTMODELLINK", "MCUVER", "hasGpuConnect"})
            EXPECT_EQ(seen.value(name).toString(), QStringLiteral("undefined")) << stage << " " << name.toStdString();
    }
    EXPECT_LT(vorn.output().indexOf(QStringLiteral("qml: INCHECK")), vorn.output().indexOf(QStringLiteral("qml: NETCONNECTED")));
    EXPECT_LT(vorn.output().indexOf(QStringLiteral("qml: NETCONNECTED")), vorn.output().indexOf(QStringLiteral("qml: DATALOAD")));

    const QJsonObject loaded = vorn.properties(QStringLiteral("DATALOAD"));
    for (const QString& name : early + late)
        EXPECT_EQ(loaded.value(name).toString(), QStringLiteral("object")) << name.toStdString();
    // The service's answer to the accessory query came during the first network check.
    EXPECT_EQ(loaded.value("FIRSTMODELLINK").toString(), QStringLiteral("graphicscirra"))
        << vorn.output().right(3000).toStdString();
    EXPECT_NE(loaded.value("MCUVER").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(loaded.value("hasGpuConnect").toInt(-1), 5);
    EXPECT_EQ(loaded.value("hasDockConnect").toInt(-1), 0);
    EXPECT_FALSE(loaded.value("countryCodeJson").toString().isEmpty());

    const QJsonObject members = vorn.properties(QStringLiteral("WEBMEMBERS"));
    for (const char* member : {"postContactInfoSignal", "postProductInfoSignal", "postRecommandInfoSignal",
                               "warrantyTimeSignal", "warrantyTimeTotalSignal", "handleBaseStatus",
                               "sendActivationInformation"})
        EXPECT_EQ(members.value(member).toString(), QStringLiteral("function")) << member;

    // At the client's start, none for the first network check (it comes
    // before the connection), then the network went at the next check and
    // came back at its retry, and the check after that saw it come: two
    // more reports. The network stays.
    EXPECT_TRUE(vorn::test::waitUntil([&] { return web.received(QStringLiteral("/host/activate")).size() == 3; }))
        << vorn.output().right(3000).toStdString();

    // A dock attached now reaches handleBaseStatus: the service reports its
    // parameters and the firmware check goes to the web service.
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QStringLiteral("1")}).exitCode, 0);
    ASSERT_TRUE(vorn.waitForExit()) << vorn.output().toStdString();
    EXPECT_EQ(vorn.exitCode(), 0) << vorn.output().toStdString();
    EXPECT_TRUE(vorn.properties(QStringLiteral("SWITCHED")).value("republished").toBool());
    const QJsonArray checks = web.received(QStringLiteral("/app/upgrade/mcu/check"));
    ASSERT_EQ(checks.size(), 1) << vorn.output().toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(checks[0]["body"].toString().toUtf8())["accessoryCode"].toString(), "1");
    EXPECT_EQ(web.received(QStringLiteral("/host/activate")).size(), 3);
    EXPECT_FALSE(checks[0]["headers"]["Authorization"].toString().isEmpty());

    // The quit: "last" delivered, the web client's threads stopped.
    EXPECT_TRUE(vorn::test::waitUntil([&] { return serviceOutput().contains(QStringLiteral("\\\"last\\\"")); }))
        << serviceOutput().toStdString();
    EXPECT_FALSE(vorn.output().contains(QStringLiteral("QThread: Destroyed while thread is still running")));
    EXPECT_TRUE(vorn.output().contains(QStringLiteral("Exit App!+++++++++==========================")));
}

} // namespace vorn::service::test
