// The kit's command line against scmd: install, start when the manager did
// not start the program, pause, resume, a command, terminate, version and
// uninstall; "-exec" in the foreground until SIGINT or SIGTERM; an install
// under another account.
#include "ScmdFixture.h"

#include "scm/ServiceErrors.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace vorn::scm;
using vorn::test::ScmdFixture;
using vorn::test::ScResult;

namespace {

// Must equal the name that the test service falls back to when its config.ini gives none, because
// these tests install it under that default.
const QString name = QStringLiteral("Kit Test Service");

// Each test gets a fixture of its own, and with it a newly started scmd, so an installation does
// not carry over through this object.
class KitCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before scmd starts, since a process takes its environment when it is launched. The
        // test service finds its log and its configuration through this variable.
        qputenv("KIT_TEST_DIR", QFile::encodeName(scm.serviceDirectory()));
        // A fatal failure inside a helper only leaves that helper. The macro carries it into
        // SetUp, and the test body is then not run against a missing manager.
        ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    }

    // Runs the service's own program as a command-line tool. Each call is a separate process that
    // adds its own "main" line to the log before the kit looks at the arguments.
    ScResult kit(const QStringList& arguments) const { return ScmdFixture::run(scm.testServicePath(), arguments); }

    ScmdFixture scm;
};

// One life of a service from install to uninstall. The steps depend on each other: each leaves the
// state that the next one needs.
TEST_F(KitCommandLineTest, InstalledServiceIsStartedControlledAndUninstalledThroughTheCommandLine)
{
    // The canonical path has links resolved, and it is this form that the kit prints and
    // registers.
    const QString program = QFileInfo(scm.testServicePath()).canonicalFilePath();
    const ScResult installed = kit({QStringLiteral("-install")});
    EXPECT_EQ(installed.exitCode, 0);
    EXPECT_TRUE(installed.output.contains(QStringLiteral("The service Kit Test Service has been installed under: ") + program))
        << installed.output.toStdString();
    const QString config = scm.sc({QStringLiteral("qc"), name}).output;
    EXPECT_TRUE(config.contains(QStringLiteral("BINARY_PATH_NAME   : \"") + program + QLatin1Char('"'))) << config.toStdString();
    EXPECT_TRUE(config.contains(QStringLiteral("TYPE               : 10  WIN32_OWN_PROCESS")));
    EXPECT_TRUE(config.contains(QStringLiteral("START_TYPE         : 2   AUTO_START")));
    EXPECT_TRUE(config.contains(QStringLiteral("DISPLAY_NAME       : Kit Test Service")));
    EXPECT_TRUE(scm.sc({QStringLiteral("qdescription"), name}).output.contains(QStringLiteral("DESCRIPTION:  Kit test service")));
    EXPECT_TRUE(kit({QStringLiteral("-install")}).output.contains(QStringLiteral("The service Kit Test Service is already installed")));

    // Not started by the manager: the kit has the manager start the installed service.
    EXPECT_EQ(kit({}).exitCode, 0);
    ASSERT_TRUE(scm.waitForState(name, SERVICE_RUNNING)) << scm.scmdOutput().toStdString();
    // The process id links the log to the process that the manager runs. The kit() call that asked
    // for the start logged a "main" line too, but only one process may log "start".
    const qint64 servicePid = scm.status(name).processId;
    EXPECT_TRUE(scm.serviceLog().contains(QStringLiteral("main %1 ").arg(servicePid)));
    EXPECT_EQ(scm.countInLog(QStringLiteral("start")), 1);
    EXPECT_TRUE(kit({QStringLiteral("-version")}).output.contains(QStringLiteral("is installed and running")));

    kit({QStringLiteral("-pause")});
    EXPECT_TRUE(scm.waitForState(name, SERVICE_PAUSED));
    kit({QStringLiteral("-resume")});
    EXPECT_TRUE(scm.waitForState(name, SERVICE_RUNNING));
    kit({QStringLiteral("-command"), QStringLiteral("3")});
    // Code 3 has no special meaning in the recording service, so it is just logged. The wait is
    // needed because the command may arrive after the tool has returned.
    EXPECT_TRUE(scm.waitFor([&] { return scm.serviceLog().contains(QStringLiteral("command 3")); }));
    kit({QStringLiteral("-terminate")});
    // Once the process is gone, its log and exit code are final and can be read without waiting.
    ASSERT_TRUE(scm.waitForNoProcess(name));
    EXPECT_TRUE(scm.serviceLog().contains(QStringLiteral("stop")));
    EXPECT_EQ(scm.status(name).win32ExitCode, 0u);
    EXPECT_TRUE(kit({QStringLiteral("-version")}).output.contains(QStringLiteral("is installed and not running")));

    EXPECT_TRUE(kit({QStringLiteral("-uninstall")}).output.contains(QStringLiteral("The service Kit Test Service has been uninstalled.")));
    // 1060 is ERROR_SERVICE_DOES_NOT_EXIST, so the manager itself has dropped the service,
    // whatever the kit printed.
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), name}).output.contains(QStringLiteral("FAILED 1060")));
    EXPECT_TRUE(kit({QStringLiteral("-uninstall")}).output.contains(QStringLiteral("The service Kit Test Service is not installed")));
    const ScResult notInstalled = kit({});
    EXPECT_TRUE(notInstalled.output.contains(QStringLiteral("The service Kit Test Service could not start")));
    // An exit status keeps only the low eight bits, so a result of -4 arrives as 252.
    EXPECT_EQ(notInstalled.exitCode, 256 - 4);

    // The test program reads its configuration at the start of main, so the setting has to be in
    // place before the install that should register a manual start.
    scm.configureService(QStringLiteral("manual"), true);
    kit({QStringLiteral("-install")});
    EXPECT_TRUE(scm.sc({QStringLiteral("qc"), name}).output.contains(QStringLiteral("3   DEMAND_START")));
}

TEST_F(KitCommandLineTest, ForegroundRunStopsOnSigintAndSigterm)
{
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        // The service appends to its log. A "start" left from the SIGINT round would satisfy the
        // wait below too early and spoil the exact comparison at the end.
        QFile::remove(scm.serviceDirectory() + QStringLiteral("/log.txt"));
        QProcess process;
        process.start(scm.testServicePath(), {QStringLiteral("-exec"), QStringLiteral("more")});
        ASSERT_TRUE(process.waitForStarted());
        const qint64 pid = process.processId();
        // The signal may only go out once the service has started; before that, its default action
        // could simply kill the process.
        ASSERT_TRUE(scm.waitFor([&] { return scm.serviceLog().contains(QStringLiteral("start")); }));
        ::kill(pid_t(pid), signalNumber);
        ASSERT_TRUE(process.waitForFinished());
        // A process killed by the signal would report CrashExit, so this shows that the signal was
        // handled.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        // The kit takes "-exec" out before it makes the application, which sees only "more", while
        // main still sees both arguments.
        EXPECT_EQ(scm.serviceLog(), (QStringList{QStringLiteral("main %1 -exec more").arg(pid),
                                                 QStringLiteral("createApplication more"), QStringLiteral("start"),
                                                 QStringLiteral("stop"), QStringLiteral("exit 0")}));
    }
}

// The account name and the password follow "-install". The refusal must name the error code, leave
// nothing installed, and show the password neither in the tool's output nor in that of scmd.
TEST_F(KitCommandLineTest, InstallUnderAnotherAccountIsRefusedAndThePasswordIsNotKept)
{
    const ScResult refused = kit({QStringLiteral("-install"), QStringLiteral("someone"), QStringLiteral("s3cret")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.output.contains(QStringLiteral("The service Kit Test Service could not be installed")));
    EXPECT_TRUE(refused.output.contains(QString::number(ERROR_INVALID_SERVICE_ACCOUNT)));
    EXPECT_FALSE(refused.output.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), name}).output.contains(QStringLiteral("FAILED 1060")));
    EXPECT_FALSE(scm.scmdOutput().contains(QStringLiteral("s3cret")));
}

} // namespace
