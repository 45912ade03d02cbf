// Vorn against VornService as the system runs it: Vorn itself creates and
// starts the service through scmd from its installation folder, its pipe
// client is answered by the service on ecsimd, and at quit the power limits
// go back to the EC's automatic control.

#include "ServiceHostFixture.h"
#include "VornProcess.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"
#include "support/EventWaits.h"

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

} // namespace vorn::service::test
