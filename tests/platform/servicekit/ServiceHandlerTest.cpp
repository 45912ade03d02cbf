// The kit's service entry and control handler against the in-process fake of
// the manager, with this test process as the service's process: what each
// control and power event leads to, the accepted controls, the early log of a
// failed registration, and the start arguments.
#include "RecordingService.h"

#include "scm/FakeServiceManager.h"
#include "scm/ServiceErrors.h"
#include "servicekit/EarlyServiceLog.h"
#include "servicekit/ServiceEntry.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace vorn::scm;

namespace {

const QString name = QStringLiteral("Kit Test Service");

// Checks every 2 ms on the calling thread and gives up after 30 seconds of real time. The
// condition is tested first, so one that already holds returns without a sleep.
bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 30000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// Lines are added while the service runs on the main thread and read from the driver thread, so
// both sides take the mutex.
class Recorder {
public:
    void add(const QString& line)
    {
        QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }
    // Returns a copy, which the caller can go through after the lock is released.
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// One run of the kit as the service that the manager started: exec() on the
// main thread, the manager's side on a driver thread.
class KitRun {
public:
    // The fake becomes both manager and dispatcher before any kit code runs, and the service is
    // defined at once because startService() needs it. A test changes flags, startArguments or the
    // fake's failures between this and run().
    KitRun()
    {
        vorn::timing::setScale(0.05);
        setManager(&fake);
        setDispatcher(&fake);
        ServiceConfig config;
        config.serviceName = name;
        config.binaryPathName = QStringLiteral("\"/opt/kit/kit_test_service\"");
        fake.createService(config);
    }
    // The fake is a member and is destroyed after this body, so the global pointers to it must be
    // cleared here.
    ~KitRun()
    {
        setManager(nullptr);
        setDispatcher(nullptr);
    }

    quint32 state()
    {
        ServiceStatus status;
        fake.queryServiceStatus(name, &status);
        return status.currentState;
    }

    // whileRunning runs on the driver thread once ready holds (by default:
    // the service runs); afterwards a service that did not stop is ended.
    void run(const std::function<void()>& whileRunning, std::function<bool()> ready = {})
    {
        // A test whose service never reaches the running state has to pass its own condition, or
        // the driver would wait the full 30 seconds.
        if (!ready)
            ready = [this] { return state() == SERVICE_RUNNING; };
        static char program[] = "servicekit_handler_test";
        char* argv[] = {program, nullptr};
        vorn::test::RecordingService service(1, argv, name, [this](const QString& l) { record.add(l); });
        service.setServiceFlags(flags);
        vorn::test::PowerEventRecorder receiver([this](const QString& l) { record.add(l); });
        service.setPowerEventReceiver([&receiver] { return &receiver; });

        // exec() blocks the main thread, so everything the manager does during the run has to come
        // from this second thread.
        std::thread driver([&] {
            // EXPECT rather than ASSERT: an early return would skip the ending below and leave the
            // main thread in exec() for good.
            EXPECT_EQ(fake.startService(name, startArguments), NO_ERROR);
            // If the condition never holds, whileRunning is skipped, but the steps below still end
            // the run.
            if (waitUntil(ready))
                whileRunning();
            // Lets a stop that is under way finish first, so that a service ending by itself is
            // not told to quit as well.
            waitUntil([this] { return state() != SERVICE_STOP_PENDING; });
            const quint32 last = state();
            // Still start-pending means that the service never reported running, as after a failed
            // registration. The fake then has to end the service process, in addition to the quit
            // posted below.
            if (last == SERVICE_START_PENDING)
                fake.endServiceProcess();
            // By name: a functor's copy would cross to the main thread out of ThreadSanitizer's sight.
            if (last != SERVICE_STOPPED)
                QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
        });
        // As the manager starts the process: the start comes before the dispatcher.
        EXPECT_TRUE(waitUntil([this] { return state() == SERVICE_START_PENDING; }));
        result = service.exec();
        driver.join();
        // exec() can return while the dispatcher is still at work in the fake, which must not be
        // destroyed before that ends.
        EXPECT_TRUE(waitUntil([this] { return !fake.isDispatching(); }));
        // A quit that came after the loop had ended must not end the next run.
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }

    FakeServiceManager fake;
    Recorder record;
    // Read by run() when it creates the service, so a change has to be made before that call.
    QtServiceBase::ServiceFlags flags = QtServiceBase::CanBeSuspended;
    QStringList startArguments;
    // -1 until exec() has returned, so a run that never got there is not taken for a success with
    // 0.
    int result = -1;
};

// Folds neighbouring repeats into one: start-pending, running, running becomes start-pending,
// running. A state that comes back after another one is kept.
QList<quint32> statesOf(const QList<ServiceStatus>& reports)
{
    QList<quint32> states;
    for (const ServiceStatus& s : reports) {
        if (states.isEmpty() || states.last() != s.currentState)
            states.append(s.currentState);
    }
    return states;
}

// Calls the control handler directly and not through the manager. So the accepted mask does not
// filter here, and codes that the manager's rules would refuse, such as 7, 256 or a shutdown
// without its bit, still reach the kit. The handler answers NO_ERROR to all of these.
TEST(ServiceHandlerTest, EachControlReachesItsSlotOrOperationAndReportsItsStates)
{
    struct Case {
        const char* what;
        quint32 control;
        quint32 eventType;
        QStringList reached;
        QList<quint32> states;
        bool stops;
    };
    // User codes reach the service less 128, so 200 arrives as command 72 and 255 as 127. 256 runs
    // start() again. Shutdown notifies the receiver and then stops the service, whereas
    // pre-shutdown only notifies. Power events report no state at all, hence their empty lists.
    const QList<Case> cases{
        {"stop", SERVICE_CONTROL_STOP, 0, {"stop"}, {SERVICE_STOP_PENDING, SERVICE_STOPPED}, true},
        {"pause", SERVICE_CONTROL_PAUSE, 0, {"pause"}, {SERVICE_PAUSE_PENDING, SERVICE_PAUSED}, false},
        {"continue", SERVICE_CONTROL_CONTINUE, 0, {"resume"}, {SERVICE_CONTINUE_PENDING, SERVICE_RUNNING}, false},
        {"interrogate", SERVICE_CONTROL_INTERROGATE, 0, {}, {SERVICE_RUNNING}, false},
        {"shutdown", SERVICE_CONTROL_SHUTDOWN, 0, {"handleShutdown", "stop"}, {SERVICE_STOPPED}, true},
        {"pre-shutdown", SERVICE_CONTROL_PRESHUTDOWN, 0, {"handleShutdown"}, {SERVICE_RUNNING}, false},
        {"suspend", SERVICE_CONTROL_POWEREVENT, PBT_APMSUSPEND, {"prepareForSuspend"}, {}, false},
        {"resume from suspend", SERVICE_CONTROL_POWEREVENT, PBT_APMRESUMESUSPEND, {"handleResume"}, {}, false},
        {"automatic resume", SERVICE_CONTROL_POWEREVENT, PBT_APMRESUMEAUTOMATIC, {"handleResume"}, {}, false},
        {"other power event", SERVICE_CONTROL_POWEREVENT, PBT_APMPOWERSTATUSCHANGE, {}, {}, false},
        {"first user code", 128, 0, {"command 0"}, {SERVICE_RUNNING}, false},
        {"user code", 200, 0, {"command 72"}, {SERVICE_RUNNING}, false},
        {"last user code", 255, 0, {"command 127"}, {SERVICE_RUNNING}, false},
        {"start-up code", 256, 0, {"start"}, {SERVICE_START_PENDING, SERVICE_RUNNING}, false},
        {"unknown code", 7, 0, {}, {SERVICE_RUNNING}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitRun run;
        qsizetype linesBefore = 0;
        qsizetype reportsBefore = 0;
        qsizetype reportsAfter = 0;
        run.run([&] {
            // Marks where the log and the reports stand before the control, so that the lines and
            // states of the start-up are left out of the comparison.
            linesBefore = run.record.lines().size();
            reportsBefore = run.fake.reportedStatuses(name).size();
            EXPECT_EQ(serviceControlHandler(c.control, c.eventType, nullptr, nullptr), NO_ERROR);
            reportsAfter = run.fake.reportedStatuses(name).size();
        });
        EXPECT_EQ(run.result, 0);
        // Lines are compared up to the end of the run. The rows that do not stop expect no "stop",
        // because the quit that ends them leaves the event loop without calling it.
        EXPECT_EQ(run.record.lines().mid(linesBefore), c.reached);
        const QList<ServiceStatus> reports = run.fake.reportedStatuses(name);
        // For a stopping control, -1 takes everything to the end, since the stopped report may
        // come from the main thread after the handler has returned. Otherwise the cut at
        // reportsAfter keeps out the stopped state from the end of the run.
        QList<quint32> states = statesOf(reports.mid(reportsBefore, c.stops ? -1 : reportsAfter - reportsBefore));
        // The handler's last report and the main thread's stopped state race;
        // a repeat of the running state just before it says nothing.
        if (c.stops && states.size() >= 2 && states.at(states.size() - 2) == SERVICE_RUNNING)
            states.removeAt(states.size() - 2);
        EXPECT_EQ(states, c.states);
    }
}

TEST(ServiceHandlerTest, AcceptedControlsFollowTheFlagsAndChangesAreReportedAtOnce)
{
    struct Case {
        QtServiceBase::ServiceFlags flags;
        quint32 accepted;
    };
    // 0x140, power events and pre-shutdown, is in every mask. 0x1 is added unless CannotBeStopped
    // is set, 0x2 with CanBeSuspended and 0x4 with NeedsStopOnShutdown. Suspend and
    // stop-on-shutdown together give 0x140 + 0x1 + 0x2 + 0x4 = 0x147.
    const Case cases[] = {
        {QtServiceBase::Default, 0x141},
        {QtServiceBase::CanBeSuspended, 0x143},
        {QtServiceBase::CannotBeStopped, 0x140},
        {QtServiceBase::NeedsStopOnShutdown, 0x145},
        {QtServiceBase::CanBeSuspended | QtServiceBase::NeedsStopOnShutdown, 0x147},
        {QtServiceBase::CanBeSuspended | QtServiceBase::CannotBeStopped, 0x142},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accepted 0x" << std::hex << c.accepted);
        KitRun run;
        run.flags = c.flags;
        run.run([&] {
            const QList<ServiceStatus> reports = run.fake.reportedStatuses(name);
            // Leaves only this callback on failure; the driver still goes on to end the service.
            ASSERT_FALSE(reports.isEmpty());
            for (const ServiceStatus& s : reports) {
                EXPECT_EQ(s.controlsAccepted, c.accepted);
                EXPECT_EQ(s.serviceType, SERVICE_WIN32_OWN_PROCESS);
            }
            // The change runs on the main thread while the driver waits for it, so its report is
            // already there when the next lines look.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] { QtServiceBase::instance()->setServiceFlags(QtServiceBase::CannotBeStopped); },
                Qt::BlockingQueuedConnection);
            EXPECT_EQ(run.fake.reportedStatuses(name).last().controlsAccepted, 0x140u);
            // Exactly one new report, also in the row that already had CannotBeStopped and where
            // the mask stays the same.
            EXPECT_EQ(run.fake.reportedStatuses(name).size(), reports.size() + 1);
        }, [&run] {
            // The start-up reports the running state twice, as it leads to
            // it and as it stands: the count starts after the second.
            const QList<ServiceStatus> reports = run.fake.reportedStatuses(name);
            return reports.size() >= 2 && reports.last().currentState == SERVICE_RUNNING
                && reports.at(reports.size() - 2).currentState == SERVICE_RUNNING;
        });
    }
}

// On a start by the manager "-exec" is an ordinary argument: it does not lead to a foreground run
// and is passed on, unlike on the command line.
TEST(ServiceHandlerTest, StartArgumentsReachTheKitAndDoNotChangeTheStart)
{
    const QList<QStringList> startArguments{{}, {QStringLiteral("-exec")},
                                            {QStringLiteral("-exec"), QStringLiteral("more")}};
    for (const QStringList& arguments : startArguments) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        KitRun run;
        run.startArguments = arguments;
        run.run([] {});
        // After the program, the application gets the service name and then the start arguments,
        // so the last row logs "createApplication Kit Test Service -exec more".
        EXPECT_EQ(run.record.lines(),
                  (QStringList{(QStringList{QStringLiteral("createApplication"), name} + arguments).join(QLatin1Char(' ')),
                               QStringLiteral("start")}));
        // The final stopped state comes from the quit that run() posts, as no control is sent
        // here.
        EXPECT_EQ(statesOf(run.fake.reportedStatuses(name)),
                  (QList<quint32>{SERVICE_START_PENDING, SERVICE_RUNNING, SERVICE_STOPPED}));
        EXPECT_EQ(run.result, 0);
    }
}

class KitEarlyLogTest : public ::testing::Test {
protected:
    // The variable belongs to the whole test process and would otherwise send the early log of
    // later tests to a deleted folder.
    void TearDown() override { qunsetenv("VORN_SERVICE_EARLY_LOG_DIR"); }

    // One run whose registration of the control handler fails.
    void runWithFailedRegistration(const QString& folder, int expectedLines)
    {
        qputenv("VORN_SERVICE_EARLY_LOG_DIR", QFile::encodeName(folder));
        KitRun run;
        run.fake.failRegistrations(1, ERROR_SERVICE_DOES_NOT_EXIST);
        // The service cannot reach the running state without its handler, so the run counts as
        // ready once the expected number of log lines is there.
        run.run([] {}, [&] { return lines().size() == expectedLines; });
        EXPECT_EQ(lines().size(), expectedLines);
        EXPECT_FALSE(run.record.lines().contains(QStringLiteral("start")));
        // Status is reported through the handle that registration returns, so a failed
        // registration leaves the manager without a report.
        EXPECT_TRUE(run.fake.reportedStatuses(name).isEmpty());
    }

    // A file that does not exist yet gives an empty list, so this can be polled before the first
    // line is written.
    QStringList lines() const
    {
        QFile file(earlyServiceLogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                              : QStringList();
    }

    QTemporaryDir dir;
};

// The second round uses the same folder and expects two lines, which fails if the log is
// overwritten instead of extended.
TEST_F(KitEarlyLogTest, EachFailedRegistrationAppendsOneLine)
{
    for (int attempt = 1; attempt <= 2; ++attempt)
        runWithFailedRegistration(dir.path(), attempt);
    const QRegularExpression line(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[serviceMain\\] RegisterServiceCtrlHandlerEx failed error=1060$"));
    for (const QString& l : lines())
        EXPECT_TRUE(line.match(l).hasMatch()) << l.toStdString();
    EXPECT_EQ(earlyServiceLogPath(), dir.filePath(QStringLiteral("EarlyServiceLog.txt")));
}

TEST_F(KitEarlyLogTest, NothingIsWrittenWhenTheFolderDoesNotExist)
{
    const QString missing = dir.filePath(QStringLiteral("missing"));
    qputenv("VORN_SERVICE_EARLY_LOG_DIR", QFile::encodeName(missing));
    KitRun run;
    run.fake.failRegistrations(1, ERROR_SERVICE_DOES_NOT_EXIST);
    // There is no log line to wait for in this case, so the attempt to register is what shows that
    // the kit got that far.
    run.run([] {}, [&] { return run.fake.registrationAttempts() == 1; });
    // The kit must not create the folder itself; a missing one means that no early log is wanted.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(run.record.lines().contains(QStringLiteral("start")));
}

} // namespace
