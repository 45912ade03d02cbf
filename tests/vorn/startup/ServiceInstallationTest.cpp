// The device service as the start-up finds it, against scmd: created and
// started when missing, only started when stopped, left alone when running.

#include "ScmdFixture.h"

#include "core/startup/AppAutoRun.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"
#include "support/LogCapture.h"
#include "support/TempInstallation.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vorn::scm;
using vorn::test::LogCapture;
using vorn::test::ScmdFixture;
using vorn::test::TempInstallation;

namespace {

const QString serviceName = QStringLiteral("VornService");

class ServiceInstallationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "sc" is found on the search path, as the installation's is.
        qputenv("PATH", QByteArray(SC_DIR) + ':' + qgetenv("PATH"));
        ASSERT_TRUE(QDir().mkpath(installation.filePath(QStringLiteral("VornService"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAND_IN_SERVICE_PATH), servicePath()));
        scm.configureService(QStringLiteral("name"), serviceName);
        // The program and its configuration are in place before scmd starts. A fatal failure
        // inside the helper would only leave the helper; the macro makes SetUp stop as well, and
        // the test body is then not run.
        ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    }

    QString servicePath() const { return installation.filePath(QStringLiteral("VornService/VornService")); }

    TempInstallation installation;
    // Declared after the installation and so destroyed before it, while the folder with the
    // service program still exists.
    ScmdFixture scm;
};

} // namespace

TEST_F(ServiceInstallationTest, MissingServiceIsCreatedWithAutomaticStartThreeRestartsAndStarted)
{
    LogCapture log;
    AppAutoRun::instance()->installAndStartService();
    // The service may still be on its way up when the call returns, so the state is waited for.
    ASSERT_TRUE(scm.waitForState(serviceName, SERVICE_RUNNING)) << scm.scmdOutput().toStdString();

    ServiceConfig config;
    ASSERT_EQ(manager().queryServiceConfig(serviceName, &config), NO_ERROR);
    EXPECT_EQ(config.displayName, serviceName);
    EXPECT_EQ(config.startType, SERVICE_AUTO_START);
    EXPECT_EQ(config.serviceType, SERVICE_WIN32_OWN_PROCESS);
    // The path is registered in quotes, so a space in it cannot cut the program name short.
    EXPECT_EQ(config.binaryPathName, QLatin1Char('"') + servicePath() + QLatin1Char('"'));
    FailureActions recovery;
    ASSERT_EQ(manager().queryFailureActions(serviceName, &recovery), NO_ERROR);
    // With an infinite period the count of failures is not reset by time passing. Each of the
    // three restarts comes without delay.
    EXPECT_EQ(recovery.resetPeriodSeconds, INFINITE);
    const FailureAction restart{FailureAction::Restart, 0};
    EXPECT_EQ(recovery.actions, (QList<FailureAction>{restart, restart, restart}));

    EXPECT_TRUE(scm.serviceLog().contains(QStringLiteral("createApplication VornService -exec")))
        << scm.serviceLog().join(QLatin1Char('\n')).toStdString();
    for (const char* line : {"Service does not exist. Installing...", "Service installed successfully",
                             "Service recovery options set successfully.", "Service is not running. Starting service..."})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line;
}

TEST_F(ServiceInstallationTest, StoppedServiceIsOnlyStartedAndARunningOneIsLeftAlone)
{
    // The service is created with demand start, while the installation would choose automatic
    // start. Finding demand start unchanged below shows that the service was neither created again
    // nor reconfigured.
    ASSERT_EQ(scm.sc({QStringLiteral("create"), serviceName, QStringLiteral("binPath="),
                      QLatin1Char('"') + servicePath() + QLatin1Char('"'), QStringLiteral("start="),
                      QStringLiteral("demand")})
                  .exitCode,
              0);
    {
        LogCapture log;
        AppAutoRun::instance()->installAndStartService();
        ASSERT_TRUE(scm.waitForState(serviceName, SERVICE_RUNNING)) << scm.scmdOutput().toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Installing")));
        ServiceConfig config;
        ASSERT_EQ(manager().queryServiceConfig(serviceName, &config), NO_ERROR);
        EXPECT_EQ(config.startType, SERVICE_DEMAND_START);
    }
    // The first capture ended with the block above, so this one holds only what the second call
    // logs.
    LogCapture log;
    AppAutoRun::instance()->installAndStartService();
    EXPECT_TRUE(log.contains(QStringLiteral("Service is already running")));
    // The one start belongs to the first call; the second has added none.
    EXPECT_EQ(scm.countInLog(QStringLiteral("start")), 1);
}

TEST_F(ServiceInstallationTest, UnreachableManagerIsOnlyLogged)
{
    // SetUp has started scmd, so it is stopped here to leave the call without a manager. The call
    // still has to return, and the log line is the trace it is checked by.
    scm.stopScmd();
    LogCapture log;
    AppAutoRun::instance()->installAndStartService();
    EXPECT_TRUE(log.contains(QStringLiteral("OpenSCManager failed")));
}
