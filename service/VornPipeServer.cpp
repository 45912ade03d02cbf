#include "VornPipeServer.h"

#include "EcDirverReader.h"
#include "EcPowerModeManager.h"
#include "PipeListener.h"
#include "ServiceTiming.h"
#include "ServiceVersion.h"
#include "handoff/BlockingHandOff.h"
#include "handoff/ThreadHandOff.h"
#include "pipe/ClientAccess.h"
#include "pipe/PeerCredentials.h"
#include "pipe/PipePath.h"
#include "singleton/SingletonAccessor.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QJsonDocument>
#include <QPromise>
#include <QThread>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace vornPipeServer {

namespace {

// Requests of one connection that may wait for their replies at a time: far
// more than the control centre ever has outstanding, and, at the send
// thread's pace, a bounded wait for everybody else.
constexpr int kMaxPendingRequests = 64;
// Of each read, the log keeps this much: every request of the control centre whole.
constexpr qsizetype kLoggedBytes = 1024;

// One request on the pool. The job goes to the pool thread through Qt's queue,
// which ThreadSanitizer does not see: the job tells it, by its own address,
// before it reads what it was given. Its result comes back under the future's
// own lock, once it is stored and before the future says it is finished;
// that it is stored is told by the promise's address, which the server's
// thread takes over before it touches the result.
template <typename Task>
struct PoolJob {
    std::shared_ptr<QPromise<QString>> promise;
    Task task;

    void operator()()
    {
        vorn::takeOver(this);
        promise->addResult(task());
        vorn::handOver(promise.get());
        promise->finish();
    }
};

// The promise is shared with the caller, which keeps it until it is done
// with the result: whichever thread lets it go last frees the result, when
// no future of it is left, in an order the sanitizer sees. The futures'
// own counts are kept in Qt, where it sees none.
template <typename Task>
std::shared_ptr<QPromise<QString>> runOnPool(QThreadPool& pool, Task task)
{
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    std::function<void()> job = PoolJob<Task>{promise, std::move(task)};
    vorn::handOver(job.target<PoolJob<Task>>());
    pool.start(std::move(job));
    return promise;
}

void logThread(const char* what)
{
    qDebug() << what << QThread::currentThreadId();
}

} // namespace

VornPipeServer* VornPipeServer::instance()
{
    return vorn::createdOnce<VornPipeServer>([] { return new VornPipeServer; });
}

VornPipeServer::VornPipeServer()
    : m_server(new QLocalServer(this))
    , m_smartChargingTimer(new QTimer(this))
{
    logThread("VornPipeServer ThreadID(): ");
    m_commands = buildCommandTable(*this);
    m_withoutEc = commandsWithoutEc();
    m_restated = restatedReplies();
    connect(m_server, &QLocalServer::newConnection, this, &VornPipeServer::handleConnection);
    QString groupError;
    m_group = vorn::pipe::pipeGroup(&groupError);
    if (!groupError.isEmpty())
        qWarning().noquote() << "vornPipe is opened to no group:" << groupError;
    listenOnPipe(*m_server, vorn::pipe::pipeSocketPath(), m_group);

    m_smartChargingTimer->setSingleShot(true);
    connect(m_smartChargingTimer, &QTimer::timeout, this, &VornPipeServer::resetSmartCharging);
    connect(this, &VornPipeServer::startChangingTimer, this, &VornPipeServer::startSmartChargingTimer);
    connect(this, &VornPipeServer::stopChangingTimer, this, &VornPipeServer::stopSmartChargingTimer);

    // The send thread's writes come back to this thread: a socket is used by its own thread only.
    auto* ownThreadWrites =
        new vorn::BlockingHandOff([this](const QString& message) { sendDataToClient(message); }, this);
    setClientWriter([ownThreadWrites](const QString& message) { ownThreadWrites->handOver(message); });
}

VornPipeServer::~VornPipeServer()
{
    qDebug() << "Destory server resource!";
    setClientWriter(nullptr);
    m_server->close();
    if (m_clientSocket)
        m_clientSocket->abort();
}

void VornPipeServer::handleConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection())
        acceptClient(socket);
}

void VornPipeServer::acceptClient(QLocalSocket* socket)
{
    if (!vorn::pipe::isAllowedClient(socket->socketDescriptor(), m_group)) {
        const vorn::pipe::PeerCredentials peer = vorn::pipe::peerCredentials(socket->socketDescriptor());
        qWarning().nospace() << "Refused a vornPipe client: uid " << peer.uid << ", gid " << peer.gid << ", pid "
                             << peer.pid;
        socket->abort();
        socket->deleteLater();
        return;
    }
    qDebug() << "is connection!";
    qDebug() << "Vorn Service version is " << vornDeviceInfos::serviceVersion;
    // An earlier socket stays open: whichever socket delivers data becomes the current one.
    m_clients.insert(socket, {++m_lastClientId, {}});
    connect(socket, &QLocalSocket::readyRead, this, &VornPipeServer::readDataFromClient);
    connect(socket, &QLocalSocket::disconnected, this, &VornPipeServer::handleDisconnection);
    makeCurrent(socket);
    logThread("handleConnection ThreadID(): ");
}

void VornPipeServer::makeCurrent(QLocalSocket* socket)
{
    m_clientSocket = socket;
    if (m_clientConnected)
        return;
    // Also an older client that speaks again after the current one left gets its replies.
    m_sendThread = SendQueueThread::instance();
    m_sendThread->startSending();
    m_clientConnected = true;
}

void VornPipeServer::handleDisconnection()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    m_clients.remove(socket);
    socket->close();
    socket->deleteLater();
    if (socket != m_clientSocket)
        return;
    m_clientSocket = nullptr;
    m_clientConnected = false;
    qDebug() << "Vorn pipe client is exit!";
    // Held back, not ended: what is queued goes to the next client, oldest first.
    m_sendThread->stopSending();
}

void VornPipeServer::readDataFromClient()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (!socket)
        return;
    logThread("readDataFromClient ThreadID(): ");
    makeCurrent(socket);
    const QByteArray bytes = socket->readAll();
    // A peer may write without end: the log keeps the start of each read only.
    QByteArray logged = bytes.left(kLoggedBytes);
    if (bytes.size() > kLoggedBytes)
        logged += "... (" + QByteArray::number(bytes.size()) + " bytes)";
    qDebug() << "Received from client:" << logged;
    // Reads and messages need not line up: a read may hold several messages or part of one.
    Client& client = m_clients[socket];
    client.framer.append(bytes);
    while (const std::optional<QByteArray> message = client.framer.takeMessage()) {
        if (pendingOf(client.id) >= kMaxPendingRequests)
            return cutOff(socket);
        startDispatch(*message, client.id);
    }
}

int VornPipeServer::pendingOf(quint64 client)
{
    return m_dispatching.value(client) + (m_sendThread ? m_sendThread->countFrom(client) : 0);
}

void VornPipeServer::cutOff(QLocalSocket* socket)
{
    const vorn::pipe::PeerCredentials peer = vorn::pipe::peerCredentials(socket->socketDescriptor());
    qWarning().nospace() << "Closed a vornPipe client that had " << kMaxPendingRequests
                         << " requests waiting for their replies: uid " << peer.uid << ", pid " << peer.pid;
    const quint64 client = m_clients.value(socket).id;
    m_sendThread->dropFrom(client);
    if (m_dispatching.contains(client))
        m_cutOff.insert(client);
    // Disconnects at once: handleDisconnection forgets the socket.
    socket->abort();
}

void VornPipeServer::startDispatch(const QByteArray& message, quint64 client)
{
    ++m_dispatching[client];
    QJsonObject request = QJsonDocument::fromJson(message).object();
    const QString command = request.value(QStringLiteral("cmd")).toString();
    QueuedReply reply{stateOfReply(command), {}};
    // A state may change between the reply's making on the pool and its
    // queueing here: such a reply is made again as it is queued. A cached
    // getter reads the polling thread's last value again, which never waits
    // for the EC; the replies made on the EC's pool tell the value current then.
    if (!reply.state.isEmpty() && m_withoutEc.contains(command))
        reply.readAgain = [handler = m_commands.value(command), request](const QString&) mutable {
            return handler(request);
        };
    else
        reply.readAgain = m_restated.value(command);
    QThreadPool& pool = m_withoutEc.contains(command)
        ? *QThreadPool::globalInstance()
        : m_ecCommands;
    const auto promise = runOnPool(pool, [this, request = std::move(request)] { return dispatchCommand(request); });
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, promise, client, reply = std::move(reply)] {
        vorn::takeOver(promise.get());
        enqueueReply(watcher, client, reply);
    });
    watcher->setFuture(promise->future());
}

QString VornPipeServer::dispatchCommand(QJsonObject object)
{
    logThread("dispatchCommand ThreadID(): ");
    const QJsonValue command = object.value(QStringLiteral("cmd"));
    if (!command.isString()) {
        qDebug() << "cmd is not a string.";
        return QString();
    }
    const QString name = command.toString();
    qDebug().noquote() << "Command:" << name;
    const auto handler = m_commands.constFind(name);
    if (handler == m_commands.constEnd()) {
        qDebug().noquote() << "Unknown command: " << name;
        return QString();
    }
    return (*handler)(object);
}

void VornPipeServer::enqueueReply(QFutureWatcher<QString>* watcher, quint64 client, const QueuedReply& reply)
{
    watcher->deleteLater();
    if (--m_dispatching[client] == 0)
        m_dispatching.remove(client);
    if (m_cutOff.contains(client)) {
        if (!m_dispatching.contains(client))
            m_cutOff.remove(client);
        return;
    }
    // An empty reply is queued too: it takes one pause and writes nothing.
    if (m_clientSocket) {
        queueReply([watcher, &reply] { return reply.readAgain ? reply.readAgain(watcher->result()) : watcher->result(); },
                   client, reply.state);
    }
}

void VornPipeServer::sendDataToClient(const QString& message)
{
    const QByteArray bytes = message.toUtf8();
    if (!m_clientConnected) {
        qDebug() << "vorn client is exit!";
        return;
    }
    if (!m_clientSocket || !m_clientSocket->isOpen()) {
        qDebug() << "clientSocket isn't online";
        return;
    }
    qDebug() << "send" << bytes;
    m_clientSocket->write(bytes);
    m_clientSocket->flush();
}

void VornPipeServer::startSmartChargingTimer()
{
    if (m_smartChargingTimer->isActive()) {
        qDebug() << "smart changing timer is active already.";
        return;
    }
    m_smartChargingTimer->start(vorn::timing::scaled(vornDeviceInfos::timing::smartChargingResetMs));
    qDebug() << "begin smart changing timer.";
    qDebug() << "smart changing timer started? " << m_smartChargingTimer->isActive();
}

void VornPipeServer::stopSmartChargingTimer()
{
    if (m_smartChargingTimer->isActive()) {
        m_smartChargingTimer->stop();
        qDebug() << "smart changing timer is active, now stop it.";
    } else {
        qDebug() << "smart changing timer is not active.";
    }
    qDebug() << "stop smart changing timer.";
}

void VornPipeServer::resetSmartCharging()
{
    qDebug() << "After 5 days, reset smart changing to ON.";
    if (!vornAccessoryManager::EcPowerModeManager::instance()->setSmartChargingStatus(true))
        return;
    pushToClient(QStringLiteral("getSmartChargingStatus"), QStringLiteral("ON"));
}

} // namespace vornPipeServer
