/*
 * Installs the service program in a temporary folder, registers it through sc and brings it up
 * against a simulated EC. ServicePeers starts that EC and sets the environment first, then SetUp()
 * attaches accessory 4 and starts scmd. Staging, creating and waiting must follow in the order
 * startRunningService() uses. A fatal assertion leaves only its own function, so each nested step
 * is wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "ServiceHostFixture.h"

#include <QDir>
#include <QFile>

namespace vorn::service::test {

const QString ServiceHostTest::serviceName = QStringLiteral("VornService");

ServicePeers::ServicePeers()
{
    // Only remembered here, because a constructor cannot use ASSERT_TRUE; SetUp() checks it.
    ecsimStarted = ecsim.start();
    qputenv("VORN_PORTIO", "sim");
    qputenv("VORN_ECSIM_SOCKET", QFile::encodeName(ecsim.socketPath()));
    qputenv("VORN_PIPE_DIR", QFile::encodeName(root.filePath(QStringLiteral("pipe"))));
}

void ServiceHostTest::SetUp()
{
    ASSERT_TRUE(peers.ecsimStarted) << peers.ecsim.errorOutput().toStdString();
    ASSERT_EQ(peers.ecsim.ctl({QStringLiteral("attach"), QStringLiteral("4")}).exitCode, 0);
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
}

void ServiceHostTest::stageService(bool withPortLibrary)
{
    const QString folder = peers.root.filePath(QStringLiteral("install/VornService"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/function")));
    // Copies, not links: the service's folder is where its program file really lies.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_SERVICE_PROGRAM), folder + QStringLiteral("/VornService")));
    if (withPortLibrary) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(INPOUT_LIBRARY), folder + QStringLiteral("/function/libinpoutx64.so")));
    }
}

void ServiceHostTest::createAndStart()
{
    // The registered name ends in .exe while the staged copy is plain VornService. The quotes
    // added below keep the path in one piece if it contains a space.
    const QString program = peers.root.filePath(QStringLiteral("install/VornService/VornService.exe"));
    const vorn::test::ScResult created = scm.sc(
        {QStringLiteral("create"), serviceName, QStringLiteral("binPath="), QLatin1Char('"') + program + QLatin1Char('"'),
         QStringLiteral("DisplayName="), serviceName, QStringLiteral("type="), QStringLiteral("own"),
         QStringLiteral("start="), QStringLiteral("auto"), QStringLiteral("error="), QStringLiteral("normal")});
    ASSERT_EQ(created.exitCode, 0) << created.output.toStdString();
    // Set before the first start, so that a start that fails at once already meets the restart
    // actions.
    const vorn::test::ScResult failure = scm.sc(
        {QStringLiteral("failure"), serviceName, QStringLiteral("reset="), QStringLiteral("INFINITE"),
         QStringLiteral("actions="), QStringLiteral("restart/0/restart/0/restart/0")});
    ASSERT_EQ(failure.exitCode, 0) << failure.output.toStdString();
    // Success means only that the start was accepted; the process may still end afterwards, which
    // is why waitUntilRunning() is a separate step.
    const vorn::test::ScResult started = scm.sc({QStringLiteral("start"), serviceName, QStringLiteral("-exec")});
    ASSERT_EQ(started.exitCode, 0) << started.output.toStdString();
}

void ServiceHostTest::waitUntilRunning()
{
    ASSERT_TRUE(scm.waitForState(serviceName, vorn::scm::SERVICE_RUNNING))
        << scm.scmdOutput().toStdString() << serviceOutput().toStdString();
}

void ServiceHostTest::startRunningService()
{
    ASSERT_NO_FATAL_FAILURE(stageService(true));
    ASSERT_NO_FATAL_FAILURE(createAndStart());
    ASSERT_NO_FATAL_FAILURE(waitUntilRunning());
}

QString ServiceHostTest::systemDirectory() const
{
    return QDir::cleanPath(scm.serviceDirectory() + QStringLiteral("/../system"));
}

} // namespace vorn::service::test
