/*
 * Runs the services' processes and keeps their records in step with them. startService checks,
 * launches and registers a ServiceRuntime; its signals then bring status reports, start timeouts
 * and the end of the process back here, where they go into the record. Callbacks carry the
 * service's name and look it up again, because the record or the runtime may be gone by then. open
 * loads the database, so it comes before any start. shutdown blocks new starts, and shutDown is
 * emitted once no runtime is left.
 */
#include "ScmDaemon.h"

#include "ClientConnection.h"
#include "DatabaseFile.h"
#include "pipe/PipeDirectory.h"
#include "scm/LineSocket.h"
#include "scm/ScmTiming.h"
#include "scm/ServiceErrors.h"
#include "timing/Timing.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include <climits>
#include <unistd.h>
#include <memory>

namespace vorn::scm {

namespace {

// Names differing only in case lead to the same runtime, so "Spooler" and "SPOOLER" cannot each
// have a process.
QString keyOf(const QString& name)
{
    return name.toLower();
}

void log(const QString& text)
{
    qInfo().noquote() << "scmd:" << text;
}

// A socket file that nobody answers on is left over from a manager that
// crashed; one that answers belongs to a manager that runs.
bool socketIsServed(const QString& path)
{
    LineSocket probe;
    return probe.connectTo(path);
}

} // namespace

ScmDaemon::ScmDaemon(ScmdOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    connect(&m_listener, &SocketListener::accepted, this, &ScmDaemon::onConnection);
}

ScmDaemon::~ScmDaemon()
{
    // The processes go with their runtimes; none of them may report back now.
    for (ServiceRuntime* runtime : std::as_const(m_runtimes))
        runtime->disconnect(this);
}

bool ScmDaemon::open(QString* error)
{
    // Loaded before the socket is touched, so an unreadable database stops the manager while
    // nobody can connect yet.
    if (!loadDatabase(m_options.stateDirectory, &m_database, error))
        return false;
    const QString socketDirectory = QFileInfo(m_options.socketPath).absolutePath();
    if (!vorn::pipe::preparePipeDirectory(socketDirectory, error))
        return false;
    // Must be asked before the file is removed below, or a second manager would take the path away
    // from one that is still running.
    if (socketIsServed(m_options.socketPath)) {
        *error = m_options.socketPath + QStringLiteral(": another service manager listens there");
        return false;
    }
    // A Unix socket cannot be bound to a path that exists, so the leftover file has to go first.
    QFile::remove(m_options.socketPath);
    if (!m_listener.listen(m_options.socketPath, error))
        return false;
    log(QStringLiteral("listening on %1, state in %2, services start in %3")
            .arg(m_options.socketPath, m_options.stateDirectory, m_options.systemDirectory));
    return true;
}

void ScmDaemon::startAutomaticServices()
{
    for (const QString& name : m_database.names()) {
        ServiceRecord* record = m_database.find(name);
        if (record->config.startType != SERVICE_AUTO_START)
            continue;
        // The outcome is only logged, so one service that fails does not keep the next ones from
        // starting.
        startService(*record, {}, [name](quint32 error) {
            if (error)
                log(QStringLiteral("automatic start of %1 failed: %2 %3")
                        .arg(name).arg(error).arg(errorText(error)));
        });
    }
}

void ScmDaemon::onConnection(int socketDescriptor)
{
    // Asked before any object is made for the connection. Nothing owns the descriptor yet, so a
    // refusal has to close it here.
    if (!m_limits->admit(vorn::pipe::peerCredentials(socketDescriptor))) {
        ::close(socketDescriptor);
        return;
    }
    auto* socket = new QLocalSocket;
    socket->setSocketDescriptor(socketDescriptor);
    // As a child of the daemon, the connection may be deleted after the daemon's own members are
    // gone. The shared pointer keeps the limits alive for it until then.
    auto* connection = new ClientConnection(socket, m_limits, this);
    connect(connection, &ClientConnection::messageReceived, this,
            [this, connection](const QJsonObject& request) { onRequest(connection, request); });
    // Deleted later, because the signal comes from inside the connection. The receiver is the
    // connection itself, so the disconnect in dispatchRequest leaves this link in place.
    connect(connection, &ClientConnection::closed, connection, &QObject::deleteLater);
}

ServiceRuntime* ScmDaemon::runtimeOf(const QString& name) const
{
    return m_runtimes.value(keyOf(name));
}

bool ScmDaemon::save()
{
    QString error;
    if (saveDatabase(m_options.stateDirectory, m_database, &error))
        return true;
    log(QStringLiteral("cannot save the service database: %1").arg(error));
    return false;
}

// The caller copies the database before its change and passes the copy here. Putting it back
// replaces all records at once, so pointers to records taken earlier must not be used after a
// failure.
quint32 ScmDaemon::keepChange(ServiceDatabase before)
{
    if (save())
        return NO_ERROR;
    // Answered as not done, so it must not be done: the file and the manager agree.
    m_database = std::move(before);
    return ERROR_CANTWRITE;
}

// A refusal calls done before this returns; after a launch, done is handed to the runtime. The
// record is not changed until the process has been launched.
void ScmDaemon::startService(ServiceRecord& record, const QStringList& arguments, ServiceRuntime::Done done)
{
    const QString name = record.config.serviceName;
    if (m_shuttingDown)
        return done(ERROR_SHUTDOWN_IN_PROGRESS);
    // The record alone is not enough: a service may have reported that it stopped while its
    // process is still ending, and then a runtime still exists.
    if (const quint32 error = checkStart(record, runtimeOf(name) != nullptr))
        return done(error);
    LaunchPlan plan;
    if (const quint32 error = planLaunch(record.config, m_options, &plan))
        return done(error);

    auto* runtime = new ServiceRuntime(this);
    if (const quint32 error = runtime->launch(plan, arguments)) {
        // Nothing is connected to the runtime yet and it is not in m_runtimes, so it can be
        // deleted directly.
        delete runtime;
        return done(error);
    }
    connect(runtime, &ServiceRuntime::statusReported, this,
            [this, name](const ServiceStatus& status) { onStatusReported(name, status); });
    connect(runtime, &ServiceRuntime::startTimedOut, this, [this, name] { onStartTimedOut(name); });
    connect(runtime, &ServiceRuntime::processEnded, this, [this, name] { onProcessEnded(name); });
    m_runtimes.insert(keyOf(name), runtime);

    ServiceStatus pending;
    pending.serviceType = record.config.serviceType;
    pending.currentState = SERVICE_START_PENDING;
    pending.processId = runtime->processId();
    record.status = pending;
    log(QStringLiteral("started %1 as process %2").arg(name).arg(pending.processId));
    // Comes last, so the record and m_runtimes are already up to date whenever done runs.
    runtime->whenStarted(std::move(done));
}

void ScmDaemon::onStatusReported(const QString& name, const ServiceStatus& status)
{
    ServiceRecord* record = m_database.find(name);
    const ServiceRuntime* runtime = runtimeOf(name);
    if (!record || !runtime)
        return;
    if (record->status.currentState != status.currentState)
        log(QStringLiteral("%1 is %2").arg(name, stateName(status.currentState)));
    record->status = status;
    // The report replaces the whole status, but the process id is taken from the runtime and not
    // from what the service says.
    record->status.processId = runtime->processId();
}

void ScmDaemon::onStartTimedOut(const QString& name)
{
    ServiceRecord* record = m_database.find(name);
    ServiceRuntime* runtime = runtimeOf(name);
    // A service that has left the start pending state in the meantime is no longer subject to the
    // timeout.
    if (!record || !runtime || record->status.currentState != SERVICE_START_PENDING)
        return;
    log(QStringLiteral("%1 did not start in time: %2 %3")
            .arg(name)
            .arg(ERROR_SERVICE_REQUEST_TIMEOUT)
            .arg(errorText(ERROR_SERVICE_REQUEST_TIMEOUT)));
    // Set before the process is ended, because onProcessEnded carries this exit code over into the
    // final status. The waiting starter is then answered, and the process is ended in the
    // manager's name so that it does not count as a failure.
    record->status.win32ExitCode = ERROR_SERVICE_REQUEST_TIMEOUT;
    runtime->failStart(ERROR_SERVICE_REQUEST_TIMEOUT);
    runtime->end(ServiceRuntime::EndAsker::Manager);
}

void ScmDaemon::onProcessEnded(const QString& name)
{
    // Taken out first, so that a later start finds no process and the test for the last runtime
    // below is right.
    ServiceRuntime* runtime = m_runtimes.take(keyOf(name));
    ServiceRecord* record = m_database.find(name);
    if (!runtime || !record)
        return;
    // A failure is a process that ends on its own before its service reported stopped. A service
    // that reported stopped with exit code 5 keeps the 5; one that dies while running gets
    // ERROR_PROCESS_ABORTED.
    const bool failed = !m_shuttingDown && !runtime->endedByManager()
                     && record->status.currentState != SERVICE_STOPPED;
    // The runtime is still sending the signal that led here, and its endText is read below, so it
    // may only go later.
    runtime->deleteLater();

    const quint32 exitCode = failed ? ERROR_PROCESS_ABORTED : record->status.win32ExitCode;
    record->status = ServiceStatus{};
    record->status.serviceType = record->config.serviceType;
    record->status.win32ExitCode = exitCode;
    log(QStringLiteral("the process of %1 ended %2").arg(name, runtime->endText()));

    // Once this removes the service, record points to nothing, which is why failures are handled
    // only in the other branch.
    if (m_database.removeIfMarked(name)) {
        log(QStringLiteral("%1 is deleted").arg(name));
        save();
    } else if (failed) {
        const FailureResponse response = countFailure(*record, vorn::timing::nowMs());
        const FailureAction action = response.action;
        QString what = QStringLiteral("no action");
        if (action.type == FailureAction::Restart) {
            what = QStringLiteral("restarting it in %1 ms").arg(action.delayMs);
            // The delay is unsigned and the timer takes an int: a delay of 4294967295 ms is cut to
            // 2147483647, about 24.8 days, where a plain conversion could turn negative.
            QTimer::singleShot(int(std::min<quint32>(action.delayMs, INT_MAX)), this,
                               [this, name] { restartService(name); });
        } else if (action.type != FailureAction::None) {
            // Restarting the machine or running commands is not this manager's to do.
            what = QStringLiteral("its recovery action %1 is not performed").arg(action.type);
        }
        log(QStringLiteral("%1 ended unexpectedly, failure %2: %3")
                .arg(name)
                .arg(response.failureCount)
                .arg(what));
    }
    // During a shutdown the last process to end comes through here, and the call then finds no
    // runtime and emits shutDown.
    if (m_shuttingDown && m_runtimes.isEmpty())
        endAllProcesses();
}

void ScmDaemon::restartService(const QString& name)
{
    ServiceRecord* record = m_database.find(name);
    // The service may have been deleted, or a shutdown may have begun, while the delay ran.
    if (!record || m_shuttingDown)
        return;
    startService(*record, {}, [name](quint32 error) {
        if (error)
            log(QStringLiteral("restart of %1 failed: %2 %3").arg(name).arg(error).arg(errorText(error)));
    });
}

void ScmDaemon::shutdown()
{
    if (m_shuttingDown)
        return;
    m_shuttingDown = true;
    m_listener.close();
    log(QStringLiteral("shutting down"));
    // The services that were told get their time to finish, then every
    // process that is left is ended.
    auto outstanding = std::make_shared<int>(1);
    auto notified = std::make_shared<bool>(false);
    // The count starts at one for shutdown itself, so an answer that arrives during the loop
    // cannot bring it to zero early. With two services told it reaches 3, and their two answers
    // and the call after the loop take it to 0. Only then does the wait begin, or the end at once
    // if no service was told.
    const auto oneDone = [this, outstanding, notified](quint32) {
        if (--*outstanding > 0)
            return;
        if (*notified)
            QTimer::singleShot(vorn::timing::scaled(timing::shutdownWaitMs), this, &ScmDaemon::endAllProcesses);
        else
            endAllProcesses();
    };
    for (const QString& name : m_database.names()) {
        ServiceRecord* record = m_database.find(name);
        ServiceRuntime* runtime = runtimeOf(name);
        const quint32 control = shutdownControlFor(record->status.controlsAccepted);
        // Skipped services have no process, no connection to receive a control, or do not take one
        // now. Their processes are ended with the rest.
        if (!runtime || !runtime->isAttached() || !control
            || checkControl(control, ControlSource::System, record->status) != NO_ERROR)
            continue;
        ++*outstanding;
        *notified = true;
        runtime->control(control, 0, oneDone);
    }
    oneDone(NO_ERROR);
}

// Runs first to end what is left and again from onProcessEnded when the last process is gone.
// m_shutDown keeps later calls from emitting the signal again.
void ScmDaemon::endAllProcesses()
{
    if (m_runtimes.isEmpty()) {
        if (!m_shutDown)
            emit shutDown();
        m_shutDown = true;
        return;
    }
    for (ServiceRuntime* runtime : std::as_const(m_runtimes))
        runtime->end(ServiceRuntime::EndAsker::Shutdown);
}

} // namespace vorn::scm
