// scmd and sc end to end, with the kit's test service as the service: create,
// start with arguments, status, controls only when accepted, a start that is
// not in time, recovery restarts, deletion while running, access and missing
// services, and what outlives the manager.
#include "RecordingService.h"
#include "ScmdFixture.h"

#include "scm/ServiceErrors.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorn::scm;
using vorn::test::ScmdFixture;
using vorn::test::ScResult;

namespace {

const QString name = QStringLiteral("Kit Test Service");

// A command whose line in the log shows that everything the service's main
// thread was handed before it has run.
const QString markerCode = QStringLiteral("200");
// Codes from 128 on reach the service as commands counted from 0: 200 - 128 = 72, just as 131
// arrives as command 3.
const QString markerLine = QStringLiteral("command 72");

// Each test gets its own scmd with an empty database and its own logs, so a test has to create the
// service before it starts it.
class ScmdServiceTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test's body, so no test runs against
    // a scmd that does not answer.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(scm.startScmd()); }

    // Success of sc start is not taken as proof that the service runs; the state is awaited
    // separately. Arguments are passed on behind the name.
    void startTestService(const QStringList& arguments = {})
    {
        const ScResult started = scm.sc(QStringList{QStringLiteral("start"), name} + arguments);
        ASSERT_EQ(started.exitCode, 0) << started.output.toStdString();
        ASSERT_TRUE(scm.waitForState(name, SERVICE_RUNNING)) << scm.scmdOutput().toStdString();
    }

    // The lines that an sc command led to in the service's log, up to the marker.
    QStringList loggedBy(const QStringList& arguments, ScResult* result)
    {
        // Counted before the command is sent, so lines from earlier commands are left out of the
        // result.
        const qsizetype before = scm.serviceLog().size();
        *result = scm.sc(arguments);
        // A stopped service has no process that could log the marker, so none is sent to it.
        if (scm.status(name).currentState == SERVICE_RUNNING || scm.status(name).currentState == SERVICE_PAUSED) {
            scm.sc({QStringLiteral("control"), name, markerCode});
            EXPECT_TRUE(scm.waitFor([&] { return scm.serviceLog().contains(markerLine); }));
        }
        QStringList lines = scm.serviceLog().mid(before);
        // The marker is the helper's own doing and would spoil the comparison with the expected
        // lines.
        lines.removeAll(markerLine);
        return lines;
    }

    ScmdFixture scm;
};

// Follows one service through its whole life: the definition as sc reports it, the running state,
// and the trace a clean stop leaves in the status and in both logs.
TEST_F(ScmdServiceTest, CreatedServiceStartsWithArgumentsReportsRunningAndStops)
{
    const ScResult created = scm.createTestService(
        name, {QStringLiteral("DisplayName="), QStringLiteral("Kit Test"), QStringLiteral("start="), QStringLiteral("demand")});
    EXPECT_EQ(created.output, QStringLiteral("[SC] CreateService SUCCESS\n"));
    const QString config = scm.sc({QStringLiteral("qc"), name}).output;
    EXPECT_TRUE(config.contains(QStringLiteral("BINARY_PATH_NAME   : \"") + scm.testServicePath() + QLatin1Char('"')))
        << config.toStdString();
    EXPECT_TRUE(config.contains(QStringLiteral("START_TYPE         : 3   DEMAND_START")));
    EXPECT_TRUE(config.contains(QStringLiteral("DISPLAY_NAME       : Kit Test")));
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), name}).output.contains(QStringLiteral("1  STOPPED")));

    // "two words" is a single argument and has to stay one on its way through sc and scmd. The log
    // joins the arguments with spaces, so it does not show the boundary.
    ASSERT_NO_FATAL_FAILURE(startTestService({QStringLiteral("-exec"), QStringLiteral("two words")}));
    const QString query = scm.sc({QStringLiteral("query"), name}).output;
    EXPECT_TRUE(query.contains(QStringLiteral("STATE              : 4  RUNNING"))) << query.toStdString();
    EXPECT_TRUE(query.contains(QStringLiteral(
        "(STOPPABLE, PAUSABLE, IGNORES_SHUTDOWN, ACCEPTS_PRESHUTDOWN, ACCEPTS_POWEREVENT)")));
    // The start arguments reach the kit and change nothing of the start.
    EXPECT_TRUE(scm.serviceLog().contains(QStringLiteral("createApplication Kit Test Service -exec two words")))
        << scm.serviceLog().join(QLatin1Char('\n')).toStdString();
    // One start line and one main line show that a single process was launched and that it started
    // the service once.
    EXPECT_EQ(scm.countInLog(QStringLiteral("start")), 1);
    // What the service logs is for its owner and group only.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(scm.serviceOutputPath(name)).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries; 0640 leaves other users without
    // any access.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(scm.countInLog(QStringLiteral("main ")), 1);

    const ScResult stopped = scm.sc({QStringLiteral("stop"), name});
    EXPECT_EQ(stopped.exitCode, 0) << stopped.output.toStdString();
    // The service logs its exit last, so the end of the log is compared after the process is gone,
    // not as soon as the stop is answered.
    ASSERT_TRUE(scm.waitForNoProcess(name));
    const ServiceStatus status = scm.status(name);
    EXPECT_EQ(status.currentState, SERVICE_STOPPED);
    EXPECT_EQ(status.win32ExitCode, 0u);
    EXPECT_EQ(scm.serviceLog().mid(scm.serviceLog().size() - 2),
              (QStringList{QStringLiteral("stop"), QStringLiteral("exit 0")}));
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("the process of Kit Test Service ended with 0")));
}

// The steps share one running service, and each begins in the state the one before it left.
// Interrogate reports PAUSED because pause came first, and continue must follow before the steps
// that expect RUNNING.
TEST_F(ScmdServiceTest, AcceptedControlsReachTheServiceAndReportTheirState)
{
    struct Step {
        QStringList arguments;
        QString stateLine;
        QStringList logged;
    };
    // An empty list of logged lines is an expectation too: interrogate and a change of power
    // status succeed without a line in the service's log.
    const QList<Step> steps{
        {{QStringLiteral("pause")}, QStringLiteral("7  PAUSED"), {QStringLiteral("pause")}},
        {{QStringLiteral("interrogate")}, QStringLiteral("7  PAUSED"), {}},
        {{QStringLiteral("continue")}, QStringLiteral("4  RUNNING"), {QStringLiteral("resume")}},
        {{QStringLiteral("control"), QStringLiteral("131")}, QStringLiteral("4  RUNNING"), {QStringLiteral("command 3")}},
        // The service finds sc, and sc finds the manager, as the service's own self-check needs.
        {{QStringLiteral("control"), QString::number(128 + vorn::test::selfCheckCommand)}, QStringLiteral("4  RUNNING"),
         {QStringLiteral("command 4"), QStringLiteral("self-check running")}},
        {{QStringLiteral("control"), QStringLiteral("power"), QStringLiteral("suspend")}, QStringLiteral("4  RUNNING"),
         {QStringLiteral("prepareForSuspend")}},
        {{QStringLiteral("control"), QStringLiteral("power"), QStringLiteral("resume")}, QStringLiteral("4  RUNNING"),
         {QStringLiteral("handleResume")}},
        {{QStringLiteral("control"), QStringLiteral("power"), QStringLiteral("resumeautomatic")},
         QStringLiteral("4  RUNNING"), {QStringLiteral("handleResume")}},
        {{QStringLiteral("control"), QStringLiteral("power"), QStringLiteral("powerstatuschange")},
         QStringLiteral("4  RUNNING"), {}},
        // The service takes pre-shutdown, so it gets that instead of shutdown and keeps running.
        {{QStringLiteral("control"), QStringLiteral("shutdown")}, QStringLiteral("4  RUNNING"),
         {QStringLiteral("handleShutdown")}},
    };
    scm.createTestService(name);
    ASSERT_NO_FATAL_FAILURE(startTestService());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arguments.join(QLatin1Char(' ')).toStdString());
        ScResult result;
        // sc wants the service name right after the command, so {"control", "131"} becomes:
        // control, the name, 131. For a step of one word, mid(1) is empty and nothing follows the
        // name.
        const QStringList logged = loggedBy(QStringList{step.arguments.first(), name} + step.arguments.mid(1), &result);
        EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(step.stateLine)) << result.output.toStdString();
        EXPECT_EQ(logged, step.logged);
    }
}

// Two kinds of refusal are told apart: controls this service does not accept in its present setup,
// and controls a caller may not send at all. In both cases the error must reach sc, the log must
// stay unchanged and the service must keep running.
TEST_F(ScmdServiceTest, ControlsTheServiceDoesNotAcceptNeverReachIt)
{
    struct Refusal {
        QStringList arguments;
        quint32 error;
    };
    const QList<Refusal> refusals{
        {{QStringLiteral("stop")}, ERROR_INVALID_SERVICE_CONTROL},
        {{QStringLiteral("pause")}, ERROR_INVALID_SERVICE_CONTROL},
        {{QStringLiteral("continue")}, ERROR_INVALID_SERVICE_CONTROL},
        // Shutdown and power events are the system's to send.
        {{QStringLiteral("control"), QStringLiteral("5")}, ERROR_INVALID_PARAMETER},
        {{QStringLiteral("control"), QStringLiteral("13")}, ERROR_INVALID_PARAMETER},
    };
    // The flags are written before the start because the service reads them when it starts. The
    // value holds no flag for pausing, so the service is not pausable either, as the query below
    // confirms.
    scm.configureService(QStringLiteral("flags"), int(QtServiceBase::CannotBeStopped));
    scm.createTestService(name);
    ASSERT_NO_FATAL_FAILURE(startTestService());
    EXPECT_TRUE(scm.sc({QStringLiteral("query"), name}).output.contains(QStringLiteral("(NOT_STOPPABLE, NOT_PAUSABLE")));
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(QLatin1Char(' ')).toStdString());
        ScResult result;
        const QStringList logged = loggedBy(QStringList{refusal.arguments.first(), name} + refusal.arguments.mid(1), &result);
        // sc prints the error number, an empty line and then the error's text. Comparing the start
        // alone leaves the closing newlines open.
        EXPECT_TRUE(result.output.startsWith(
            QStringLiteral("[SC] ControlService FAILED %1:\n\n%2").arg(refusal.error).arg(errorText(refusal.error))))
            << result.output.toStdString();
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(logged.isEmpty()) << logged.join(QLatin1Char(',')).toStdString();
        // The service has to be running still, also so that the next refusal concerns its missing
        // acceptance and not a stopped service.
        EXPECT_EQ(scm.status(name).currentState, SERVICE_RUNNING);
    }
}

// The process is launched but does not report to the manager, so the manager's start wait runs
// out, 3 s instead of 30 s at the fixture's scale. The manager then ends the process itself, and
// this must not count as a failure of the service.
TEST_F(ScmdServiceTest, ProcessThatNeverConnectsDidNotStartInTime)
{
    scm.configureService(QStringLiteral("mode"), QStringLiteral("hang"));
    scm.createTestService(name);
    const ScResult started = scm.sc({QStringLiteral("start"), name});
    EXPECT_TRUE(started.output.startsWith(QStringLiteral("[SC] StartService FAILED 1053:"))) << started.output.toStdString();
    ASSERT_TRUE(scm.waitForNoProcess(name));
    const ServiceStatus status = scm.status(name);
    EXPECT_EQ(status.currentState, SERVICE_STOPPED);
    // The time-out that sc was told about is also kept in the status, so a later query still shows
    // why the service is stopped.
    EXPECT_EQ(status.win32ExitCode, ERROR_SERVICE_REQUEST_TIMEOUT);
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("Kit Test Service did not start in time: 1053")));
    // Ended by the manager, not failed: no recovery, and no crash.
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("the process of Kit Test Service ended when the manager ended it")))
        << scm.scmdOutput().toStdString();
    EXPECT_FALSE(scm.scmdOutput().contains(QStringLiteral("ended unexpectedly")));
    EXPECT_FALSE(scm.scmdOutput().contains(QStringLiteral("by a crash")));
    // The service's own start code did not run, although a process existed.
    EXPECT_EQ(scm.countInLog(QStringLiteral("start")), 0);
}

// Adds a service with recovery actions to the running scmd. The list gives pairs of action and
// delay in milliseconds, one for each failure in turn: restart after the first and the second,
// nothing after the third.
class ScmdRecoveryTest : public ScmdServiceTest {
protected:
    void SetUp() override
    {
        // The base class starts scmd, which has to answer before a service can be created.
        ScmdServiceTest::SetUp();
        scm.createTestService(name);
        // With reset= INFINITE the failure count does not go back to zero with time, so a slow
        // machine still reaches the third action. The delays of 0 keep the test short.
        const ScResult set = scm.sc({QStringLiteral("failure"), name, QStringLiteral("reset="), QStringLiteral("INFINITE"),
                                     QStringLiteral("actions="), QStringLiteral("restart/0/restart/0/none/0")});
        ASSERT_EQ(set.output, QStringLiteral("[SC] ChangeServiceConfig2 SUCCESS\n"));
        const QString failure = scm.sc({QStringLiteral("qfailure"), name}).output;
        ASSERT_EQ(failure.count(QStringLiteral("RESTART -- Delay = 0 milliseconds.")), 2) << failure.toStdString();
    }

};

// The first run is stopped on request and must not use up a recovery action. The second run starts
// by hand and then crashes, and the two restarts make runs 3 and 4.
TEST_F(ScmdRecoveryTest, ProcessThatEndsWhileRunningIsRestartedAndAStoppedOneIsNot)
{
    ASSERT_NO_FATAL_FAILURE(startTestService());
    scm.sc({QStringLiteral("stop"), name});
    ASSERT_TRUE(scm.waitForNoProcess(name));
    EXPECT_FALSE(scm.scmdOutput().contains(QStringLiteral("ended unexpectedly")));

    ASSERT_NO_FATAL_FAILURE(startTestService());
    // run is the number of the process that is about to crash, with the stopped one as number 1.
    // Crashes of runs 2 and 3 lead to restarts; the crash of run 4 is failure 3.
    for (int run = 2; run <= 4; ++run) {
        // The process id is taken before the crash because RUNNING alone could still describe the
        // old process. A different id proves that the restart took place.
        const qint64 pid = scm.status(name).processId;
        scm.sc({QStringLiteral("control"), name, QString::number(128 + vorn::test::crashCommand)});
        // The third action is "none", so there is no new process to wait for.
        if (run == 4)
            break;
        ASSERT_TRUE(scm.waitFor([&] {
            return scm.status(name).currentState == SERVICE_RUNNING && scm.status(name).processId != pid;
        })) << scm.scmdOutput().toStdString();
    }
    ASSERT_TRUE(scm.waitFor([&] { return scm.scmdOutput().contains(QStringLiteral("failure 3: no action")); }));
    // A crash that nobody asked for is still one.
    EXPECT_EQ(scm.scmdOutput().count(QStringLiteral("the process of Kit Test Service ended by a crash")), 3);
    // One stopped run, one started by hand and two restarts make 4 processes; a fifth would mean
    // that the stop or the last crash had led to a restart.
    EXPECT_EQ(scm.countInLog(QStringLiteral("main ")), 4);
    EXPECT_EQ(scm.status(name).currentState, SERVICE_STOPPED);
}

// Recovery also covers a service that crashes before it is running. The start command itself is
// still expected to succeed, so the failure shows in scmd's output and in the status.
TEST_F(ScmdRecoveryTest, ServiceThatFailsInItsStartIsRestartedUntilTheActionsRunOut)
{
    scm.configureService(QStringLiteral("mode"), QStringLiteral("crash-in-start"));
    EXPECT_EQ(scm.sc({QStringLiteral("start"), name}).exitCode, 0);
    // The third failure meets the action "none": the service stays stopped.
    ASSERT_TRUE(scm.waitFor([&] { return scm.scmdOutput().contains(QStringLiteral("failure 3: no action")); }))
        << scm.scmdOutput().toStdString();
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("failure 1: restarting it in 0 ms")));
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("failure 2: restarting it in 0 ms")));
    // The first start and two restarts make 3 processes, and each of them got as far as logging
    // its start before it crashed.
    EXPECT_EQ(scm.countInLog(QStringLiteral("main ")), 3);
    EXPECT_EQ(scm.countInLog(QStringLiteral("start")), 3);
    EXPECT_EQ(scm.status(name).currentState, SERVICE_STOPPED);
    // A crashed process leaves no exit code of its own choosing, so the status carries this error
    // in its place.
    EXPECT_EQ(scm.status(name).win32ExitCode, ERROR_PROCESS_ABORTED);
}

// Deletion of a running service just marks it: it keeps running and can still be queried and
// stopped, but its name stays taken. The entry goes once the service has ended.
TEST_F(ScmdServiceTest, ServiceDeletedWhileRunningGoesWhenItStops)
{
    scm.createTestService(name);
    ASSERT_NO_FATAL_FAILURE(startTestService());
    EXPECT_EQ(scm.sc({QStringLiteral("delete"), name}).output, QStringLiteral("[SC] DeleteService SUCCESS\n"));
    EXPECT_EQ(scm.status(name).currentState, SERVICE_RUNNING);
    // A second delete, a start and a new service of the same name all meet error 1072 as long as
    // the marked entry exists.
    for (const QStringList& again : {QStringList{QStringLiteral("delete"), name},
                                     QStringList{QStringLiteral("start"), name},
                                     QStringList{QStringLiteral("create"), name, QStringLiteral("binPath="), scm.testServicePath()}}) {
        const ScResult result = scm.sc(again);
        EXPECT_TRUE(result.output.contains(QStringLiteral("FAILED 1072:"))) << result.output.toStdString();
    }
    scm.sc({QStringLiteral("stop"), name});
    // The entry is removed some time after the stop is answered, so the query is repeated until it
    // reports 1060, that there is no such service.
    ASSERT_TRUE(scm.waitFor([&] {
        return scm.sc({QStringLiteral("query"), name}).output.contains(QStringLiteral("FAILED 1060:"));
    }));
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("Kit Test Service is deleted")));
}

TEST_F(ScmdServiceTest, MissingServiceAndMissingRightsGiveTheirErrors)
{
    const ScResult missing = scm.sc({QStringLiteral("query"), QStringLiteral("No Such Service")});
    // Compared as a whole, so this also fixes the empty lines and the step named in the message.
    // For query that step is the listing of services, for stop below it is the opening of the
    // service.
    EXPECT_EQ(missing.output, QStringLiteral("[SC] EnumQueryServicesStatus:OpenService FAILED 1060:\n\n"
                                             "The specified service does not exist as an installed service.\n\n"));
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(scm.sc({QStringLiteral("stop"), QStringLiteral("No Such Service")})
                    .output.startsWith(QStringLiteral("[SC] OpenService FAILED 1060:")));

    // The checks above work for whoever runs the tests; from here on setpriv has to change the
    // user, which takes root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user is needed to be refused";
    scm.createTestService(name);
    // Reading the status is open to other users, so the refusals below concern the rights asked
    // for and not the connection.
    EXPECT_EQ(scm.scAsNobody({QStringLiteral("query"), name}).exitCode, 0);
    struct Denied {
        QStringList arguments;
        QString output;
    };
    // Create is refused one step earlier than the others: there is no service to open yet, so the
    // right to create is asked for when the manager is opened.
    const QList<Denied> denied{
        {{QStringLiteral("start"), name}, QStringLiteral("[SC] StartService: OpenService FAILED 5:")},
        {{QStringLiteral("stop"), name}, QStringLiteral("[SC] OpenService FAILED 5:")},
        {{QStringLiteral("delete"), name}, QStringLiteral("[SC] OpenService FAILED 5:")},
        {{QStringLiteral("create"), QStringLiteral("Other"), QStringLiteral("binPath="), scm.testServicePath()},
         QStringLiteral("[SC] OpenSCManager FAILED 5:\n\nAccess is denied.")},
    };
    for (const Denied& d : denied) {
        const ScResult result = scm.scAsNobody(d.arguments);
        EXPECT_TRUE(result.output.startsWith(d.output)) << result.output.toStdString();
        // Error 5 fits into an exit code, so it comes through unchanged.
        EXPECT_EQ(result.exitCode, int(ERROR_ACCESS_DENIED));
    }
    // STOPPED shows that the refused start and the refused delete had no effect: the service
    // neither runs nor is missing.
    EXPECT_EQ(scm.status(name).currentState, SERVICE_STOPPED);
}

// Covers both halves of a restart of the manager: how the shutdown treats a running service, and
// what the next scmd restores from its database.
TEST_F(ScmdServiceTest, DefinitionsOutliveTheManagerAndAutomaticServicesStartWithIt)
{
    scm.createTestService(name, {QStringLiteral("start="), QStringLiteral("auto")});
    scm.sc({QStringLiteral("description"), name, QStringLiteral("A service of the tests")});
    scm.sc({QStringLiteral("failure"), name, QStringLiteral("actions="), QStringLiteral("restart/0")});
    ASSERT_NO_FATAL_FAILURE(startTestService());

    scm.stopScmd();
    // The system's shutdown: pre-shutdown reached the service, then its process ended.
    EXPECT_TRUE(scm.serviceLog().contains(QStringLiteral("handleShutdown")));
    // contains compares whole lines, so this excludes a line that is exactly "stop". The service
    // is told of the shutdown and does not get a stop control as well.
    EXPECT_FALSE(scm.serviceLog().contains(QStringLiteral("stop")));
    EXPECT_TRUE(scm.scmdOutput().contains(QStringLiteral("the process of Kit Test Service ended when the shutdown ended it")))
        << scm.scmdOutput().toStdString();
    EXPECT_FALSE(scm.scmdOutput().contains(QStringLiteral("by a crash")));

    // The same fixture starts again, so the new scmd finds the state folder of the first, and the
    // service goes on writing to the same log.
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    // No start command is sent here; the start type "auto" alone has to bring the service up.
    EXPECT_TRUE(scm.waitForState(name, SERVICE_RUNNING));
    // One start by hand under the first scmd and one automatic start under the second.
    EXPECT_EQ(scm.countInLog(QStringLiteral("start")), 2);
    EXPECT_TRUE(scm.sc({QStringLiteral("qc"), name}).output.contains(QStringLiteral("2   AUTO_START")));
    EXPECT_TRUE(scm.sc({QStringLiteral("qdescription"), name})
                    .output.contains(QStringLiteral("DESCRIPTION:  A service of the tests")));
    EXPECT_TRUE(scm.sc({QStringLiteral("qfailure"), name})
                    .output.contains(QStringLiteral("FAILURE_ACTIONS              : RESTART -- Delay = 0 milliseconds.")));
}

} // namespace
