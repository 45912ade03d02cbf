/*
 * Runs one service process and matches the messages of its dispatcher to the callbacks that wait
 * for them. launch starts the process with a fresh token in its environment; a connection that
 * presents this token goes to attach, which sends the start arguments. From then on onMessage
 * settles start waiters, status reports and control answers. Timers bound the start, each control
 * and the grace after an end request. When the process finishes, onFinished answers what is still
 * open and then reports the end.
 */
#include "ServiceRuntime.h"

#include "ClientConnection.h"
#include "scm/ScmEndpoint.h"
#include "scm/ScmProtocol.h"
#include "scm/ScmTiming.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceJson.h"
#include "timing/Timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRandomGenerator>

namespace vorn::scm {

namespace {

QString newToken()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
    return QString::fromLatin1(bytes.toHex());
}

// Tells onFinished which unanswered controls count as done when the process is gone.
bool endsTheService(quint32 control)
{
    return control == SERVICE_CONTROL_STOP || control == SERVICE_CONTROL_SHUTDOWN
        || control == SERVICE_CONTROL_PRESHUTDOWN;
}

} // namespace

ServiceRuntime::ServiceRuntime(QObject* parent)
    : QObject(parent)
{
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &ServiceRuntime::startTimedOut);
    connect(&m_process, &QProcess::finished, this, &ServiceRuntime::onFinished);
}

ServiceRuntime::~ServiceRuntime()
{
    // m_process is declared first and so destroyed last, and QProcess kills a child that still
    // runs. Without the disconnect, its finished signal could reach onFinished after the waiters
    // and controls are gone.
    m_process.disconnect(this);
}

quint32 ServiceRuntime::launch(const LaunchPlan& plan, const QStringList& startArguments)
{
    m_token = newToken();
    m_startArguments = startArguments;
    QProcessEnvironment environment = plan.environment;
    environment.insert(QString::fromLatin1(dispatchTokenVariable), m_token);
    QDir().mkpath(plan.workingDirectory);
    QDir().mkpath(QFileInfo(plan.logFile).absolutePath());

    m_process.setProgram(plan.program);
    m_process.setArguments(plan.arguments);
    m_process.setWorkingDirectory(plan.workingDirectory);
    m_process.setProcessEnvironment(environment);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(plan.logFile, QIODevice::Append);
    // What a service logs is its own and its group's to read, nobody else's.
    QFile log(plan.logFile);
    // Opening for append creates the file before the process can write to it, so the permissions
    // are narrowed first. A failure here is only logged and the launch goes on.
    if (!log.open(QIODevice::Append)
        || !log.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup))
        qInfo().noquote() << "scmd: cannot keep the service's log to its owner and group:" << log.errorString();
    log.close();
    m_process.start();
    // -1 waits without a limit until the process has either started or failed to start.
    if (!m_process.waitForStarted(-1))
        return ERROR_ACCESS_DENIED;
    m_startTimer.start(vorn::timing::scaled(timing::startTimeoutMs));
    return NO_ERROR;
}

qint64 ServiceRuntime::processId() const
{
    return m_process.processId();
}

bool ServiceRuntime::isOwnDispatcher(const QString& token, qint64 processId) const
{
    // An empty token is refused before the comparison, because attach clears m_token: a token
    // serves for one connection, even after that dispatcher is gone.
    return !m_dispatcher && !m_token.isEmpty() && token == m_token && processId == this->processId();
}

void ServiceRuntime::attach(ClientConnection* dispatcher)
{
    m_token.clear();
    m_dispatcher = dispatcher;
    connect(dispatcher, &ClientConnection::messageReceived, this, &ServiceRuntime::onMessage);
    dispatcher->send({{"op", QLatin1String(protocol::start)},
                      {"arguments", QJsonArray::fromStringList(m_startArguments)}});
}

bool ServiceRuntime::isAttached() const
{
    return !m_dispatcher.isNull();
}

void ServiceRuntime::whenStarted(Done done)
{
    if (m_started)
        done(NO_ERROR);
    else
        m_startWaiters.append(std::move(done));
}

void ServiceRuntime::failStart(quint32 error)
{
    // The list is emptied before the callbacks run, so a callback that calls whenStarted adds to a
    // new list and not to the one being walked. With NO_ERROR this also serves as the success
    // path.
    const QList<Done> waiters = std::exchange(m_startWaiters, {});
    for (const Done& done : waiters)
        done(error);
}

void ServiceRuntime::control(quint32 control, quint32 eventType, Done done)
{
    // Ids count up from 1, so -1, which onMessage uses for a reply without a usable id, matches no
    // control. Call this only while isAttached() holds: the message goes straight through
    // m_dispatcher.
    const qint64 id = m_nextControlId++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { answerControl(id, ERROR_SERVICE_REQUEST_TIMEOUT); });
    m_controls.insert(id, {control, std::move(done), timer});
    timer->start(vorn::timing::scaled(timing::controlTimeoutMs));
    m_dispatcher->send({{"op", QLatin1String(protocol::control)},
                        {"id", double(id)},
                        {"control", double(control)},
                        {"eventType", double(eventType)}});
}

void ServiceRuntime::answerControl(qint64 id, quint32 error)
{
    // The reply, the timeout and the process's end can each try to answer the same control. The
    // first one removes the entry, and a later one finds nothing and returns, so done runs once.
    const auto it = m_controls.find(id);
    if (it == m_controls.end())
        return;
    const PendingControl pending = it.value();
    m_controls.erase(it);
    // This may run inside the timer's own timeout signal, so the timer is not deleted on the spot.
    pending.timer->deleteLater();
    pending.done(error);
}

void ServiceRuntime::onMessage(const QJsonObject& message)
{
    const QString op = message.value("op").toString();
    if (op == QLatin1String(protocol::started)) {
        // Set before the waiters are answered, so a callback that asks whenStarted again gets its
        // answer at once.
        m_started = true;
        failStart(NO_ERROR);
    } else if (op == QLatin1String(protocol::status)) {
        const ServiceStatus status = statusFromJson(message.value("status").toObject());
        // Repeated pending reports do not extend the start time; the first report of another
        // state, even a stopped one, ends the watch.
        if (status.currentState != SERVICE_START_PENDING)
            m_startTimer.stop();
        emit statusReported(status);
    } else if (op == QLatin1String(protocol::controlled)) {
        // An id beyond qint64 answers no control.
        answerControl(message.value("id").toInteger(-1), uintValue(message, "result"));
    }
}

void ServiceRuntime::end(EndAsker asker)
{
    // The first asker is kept: a start that timed out just before a shutdown is still told as
    // ended by the manager.
    if (!m_endAsker)
        m_endAsker = asker;
    m_startTimer.stop();
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Bound to this object, so the kill is dropped if the runtime is destroyed within the grace.
    QTimer::singleShot(vorn::timing::scaled(timing::processEndGraceMs), this, [this] {
        if (m_process.state() != QProcess::NotRunning) {
            m_killed = true;
            m_process.kill();
        }
    });
}

bool ServiceRuntime::endedByManager() const
{
    return m_endAsker.has_value();
}

QString ServiceRuntime::endText() const
{
    // A process that handles the request and exits by itself is told by its code, as in "with 0",
    // even when the end was asked for. Only death by a signal reaches the lines below, for example
    // "when the shutdown killed it".
    if (m_process.exitStatus() != QProcess::CrashExit)
        return QStringLiteral("with %1").arg(m_process.exitCode());
    if (!m_endAsker)
        return QStringLiteral("by a crash");
    return QStringLiteral("when %1 %2 it")
        .arg(*m_endAsker == EndAsker::Shutdown ? QLatin1String("the shutdown") : QLatin1String("the manager"),
             m_killed ? QLatin1String("killed") : QLatin1String("ended"));
}

void ServiceRuntime::onFinished()
{
    // The last status may still wait in the socket: it decides whether the
    // service stopped or failed.
    if (m_dispatcher)
        m_dispatcher->readPending();
    m_startTimer.stop();
    // Comes after the pending messages are read, so a start confirmed just before the exit is not
    // answered as aborted.
    failStart(ERROR_PROCESS_ABORTED);
    // The ids are copied because answerControl removes entries while the loop runs.
    const QList<qint64> ids = m_controls.keys();
    for (const qint64 id : ids) {
        // A stop that ends the process has done its work.
        const auto it = m_controls.constFind(id);
        // A stop still open here gets NO_ERROR, a pause gets ERROR_SERVICE_NOT_ACTIVE.
        answerControl(id, endsTheService(it->control) ? NO_ERROR : ERROR_SERVICE_NOT_ACTIVE);
    }
    // Emitted last, so the waiters have their answers before the receiver hears of the end.
    emit processEnded();
}

} // namespace vorn::scm
