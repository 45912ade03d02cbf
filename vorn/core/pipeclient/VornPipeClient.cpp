/*
 * Keeps one local socket connected to the service and moves messages both ways. Incoming bytes
 * pass from readData through the framer into m_unhandled, and one message per event-loop turn is
 * looked up by its "cmd" in the handler table. Outgoing text enters through sendData, on the send
 * queue's thread or this one, and is written on the thread that owns the socket. Both directions
 * depend on m_peerTrusted, which is cleared before each connection attempt and set once the peer's
 * credentials have passed. When a trusted link drops, one attempt is made at once, and the
 * reconnect timer takes over if it fails.
 */
#include "core/pipeclient/VornPipeClient.h"

#include "core/deviceinfo/DeviceInfos.h"
#include "core/base/EventWait.h"
#include "core/pipeclient/PipeClientLog.h"
#include "core/deviceinfo/PowerManager.h"
#include "core/base/VornTiming.h"
#include "handoff/BlockingHandOff.h"
#include "pipe/PeerCredentials.h"
#include "pipe/PipePath.h"
#include "sendqueue/SendQueueThread.h"
#include "singleton/SingletonAccessor.h"
#include "system/MachineRestart.h"
#include "timing/Timing.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <QThread>

namespace timing = vorn::core::timing;
using vorn::core::pipeLog;
using vorn::core::pipeWarning;

namespace {

// The program's device information and power manager, taken when a reply
// first needs them, so that the client does not create them ahead of the
// start-up's order; and the machine's restart.
class ProgramParts final : public vorn::core::AccessoryCodeStore,
                           public vorn::core::PowerSettingRestore,
                           public vorn::core::SystemRestart {
public:
    void setAccessoryCodeForQml(quint8 code) override { DeviceInfos::instance()->setAccessoryCodeForQml(code); }
    QString getAccessoryCodeForQml() const override { return DeviceInfos::instance()->getAccessoryCodeForQml(); }
    void getNoPowerModeFromLocal() override { PowerManager::instance()->getNoPowerModeFromLocal(); }
    bool restart(int delaySeconds) override { return vorn::system::machineRestart().restart(delaySeconds); }
};

// The socket's own text calls a socket file that is not there yet "Invalid name".
QString connectFailure(const QLocalSocket& socket, const QString& path)
{
    switch (socket.error()) {
    case QLocalSocket::ServerNotFoundError:
        return QStringLiteral("the service is not listening yet (no socket at %1)").arg(path);
    case QLocalSocket::ConnectionRefusedError:
        return QStringLiteral("the service is not listening (%1 refuses connections)").arg(path);
    default:
        return socket.errorString();
    }
}

} // namespace

VornPipeClient* VornPipeClient::instance()
{
    return vorn::createdOnce<VornPipeClient>([] {
        static ProgramParts parts;
        auto* client = new VornPipeClient(vorn::pipe::pipeSocketPath(), SendQueueThread::instance());
        // The first entry, the updater, stays null until setUpdateSteps fills it; parts is static,
        // so the other three pointers remain valid after this lambda. The constructor has already
        // tried to connect, but no reply handler has run yet, since messages are dispatched by
        // queued calls.
        client->setPeers({nullptr, &parts, &parts, &parts});
        return client;
    });
}

VornPipeClient::VornPipeClient(const QString& serverPath, SendQueueThread* sendQueue, QObject* parent)
    : QObject(parent)
    , m_serverPath(serverPath)
    , m_socket(new QLocalSocket(this))
    , m_socketWrites(new vorn::BlockingHandOff([this](const QString& message) { writeToSocket(message); }, this))
    , m_sendQueue(sendQueue)
{
    pipeLog() << "VornPipeClient ThreadId: " << QThread::currentThreadId();
    connect(m_socket, &QLocalSocket::connected, this, &VornPipeClient::onConnected);
    connect(m_socket, &QLocalSocket::disconnected, this, &VornPipeClient::onDisconnected);
    connect(m_socket, &QLocalSocket::readyRead, this, &VornPipeClient::readData);

    // Not single-shot: attempts repeat at this interval until onConnected stops the timer.
    reconnectTimer.setInterval(vorn::timing::scaled(timing::pipeReconnectIntervalMs));
    connect(&reconnectTimer, &QTimer::timeout, this, &VornPipeClient::attemptConnection);
    resetTimer.setInterval(vorn::timing::scaled(timing::pipeSettingResetMs));
    resetTimer.setSingleShot(true);
    connect(&resetTimer, &QTimer::timeout, this, [this] {
        emit settingFlagResetSignal();
        pipeLog() << " Dock led reset timer time out after 20s.";
    });
    ecAnswerTimer.setSingleShot(true);
    connect(&ecAnswerTimer, &QTimer::timeout, this, [this] {
        pipeLog() << "requestStartEcUpdate: no answer from the service in time.";
        // Remembered for handleRequestStartEcUpdate, which consumes the flag and drops the answer
        // that comes after the time-out.
        m_ecAnswerTimedOut = true;
        refuseEcUpdate();
    });

    initCommandHandlers();
    connectToPipeServer();
}

VornPipeClient::~VornPipeClient()
{
    pipeLog() << "Destory client resource!";
    // Going away is no disconnection to recover from.
    m_socket->disconnect(this);
    m_socket->close();
    m_socket->deleteLater();
}

// Replaces all four pointers, the updater's included, so a call after setUpdateSteps must carry
// the updater again. The objects are not owned and have to outlive their use here.
void VornPipeClient::setPeers(const vorn::core::PipeClientPeers& peers)
{
    m_peers = peers;
}

void VornPipeClient::setUpdateSteps(vorn::core::FirmwareUpdateSteps* updates)
{
    m_peers.updates = updates;
}

void VornPipeClient::connectToPipeServer()
{
    pipeLog() << "Attempting to connect to server...";
    // Cleared before abort: if that drops a live link, onDisconnected takes its untrusted branch
    // and only starts the timer, instead of calling this method again from within.
    m_peerTrusted = false;
    m_socket->abort();
    m_socket->connectToServer(m_serverPath, QIODevice::ReadWrite);
    if (!m_socket->waitForConnected(vorn::timing::scaled(timing::pipeConnectWaitMs)))
        pipeLog() << "Failed to connect to server: " << connectFailure(*m_socket, m_serverPath);
    // The state decides, not the result of the wait: onConnected may have run inside the calls
    // above and aborted an untrusted peer, which leaves the socket unconnected as well.
    if (m_socket->state() == QLocalSocket::UnconnectedState)
        reconnectTimer.start();
}

// A retry does not block as connectToPipeServer does. Success arrives as onConnected, which stops
// the timer; a failed attempt is followed by the next tick. A tick during a pending or live
// connection changes nothing.
void VornPipeClient::attemptConnection()
{
    if (m_socket->state() != QLocalSocket::UnconnectedState)
        return;
    m_peerTrusted = false;
    m_socket->connectToServer(m_serverPath, QIODevice::ReadWrite);
}

void VornPipeClient::onConnected()
{
    // Whoever listens on the socket's name can make this program restart the
    // machine or start a flash: only the service (root) or a staged service
    // of this very user is believed.
    const vorn::pipe::PeerCredentials peer = vorn::pipe::peerCredentials(m_socket->socketDescriptor());
    if (!vorn::pipe::isTrustedServer(peer)) {
        pipeWarning() << "Pipe server is not trusted (uid " << peer.uid << ", pid " << peer.pid
                             << "): connection dropped.";
        // m_peerTrusted is still false, so a disconnected signal raised by abort leads
        // onDisconnected to the timer and not to an immediate new attempt.
        m_socket->abort();
        reconnectTimer.start();
        return;
    }
    m_peerTrusted = true;
    // A new stream: a message that the lost connection left unfinished would
    // swallow the first message of this one.
    receiveBuffer = {};
    pipeLog() << "Connected to pipe server!";
    reconnectTimer.stop();
    // The start-up queries are made once in the client's life, not after each reconnection.
    if (!m_firstConnectionDone) {
        pipeLog() << "getInitInfos first";
        // Queued, because this slot may be running inside the constructor's connection attempt,
        // and getInitInfos waits between its requests.
        QMetaObject::invokeMethod(this, &VornPipeClient::getInitInfos, Qt::QueuedConnection);
    }
    m_firstConnectionDone = true;
}

void VornPipeClient::onDisconnected()
{
    if (!m_peerTrusted) {
        // A dropped untrusted server: wait for the next retry rather than
        // reconnecting to it at once.
        reconnectTimer.start();
        return;
    }
    m_peerTrusted = false;
    pipeLog() << "Disconnected from pipe server!";
    // Blocks this thread for up to the connect wait; a service that is merely restarting may be
    // back within it.
    connectToPipeServer();
}

void VornPipeClient::sendData(const QString& message)
{
    if (QThread::currentThread() == thread()) {
        writeToSocket(message);
        return;
    }
    // Blocking, so that the queue's next pause starts once this message is
    // out and the pacing that keeps messages apart holds.
    m_socketWrites->handOver(message);
}

void VornPipeClient::writeToSocket(const QString& message)
{
    // A message for an unconnected or untrusted peer is lost, as any write
    // without a peer is.
    if (message.isEmpty() || !m_peerTrusted || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    m_socket->write(message.toUtf8());
    // Pushes the bytes out now rather than on a later event-loop turn, so that a sender blocked in
    // sendData is released after the write was tried.
    m_socket->flush();
}

void VornPipeClient::readData()
{
    // Read before the trust check, so that an untrusted peer's bytes are taken off the socket and
    // dropped.
    const QByteArray bytes = m_socket->readAll();
    if (!m_peerTrusted)
        return;
    receiveBuffer.append(bytes);
    pipeLog() << "ReadData_Log: Received data from server: "
                       << QString::fromUtf8(receiveBuffer.buffer());
    // One read may bring several messages or only part of one; an incomplete rest stays in the
    // buffer for the next read.
    while (const auto message = receiveBuffer.takeMessage()) {
        pipeLog() << "ReadData_Log: Received data from server after divided: "
                           << QString::fromUtf8(*message);
        m_unhandled.append(*message);
    }
    scheduleDispatch();
}

void VornPipeClient::scheduleDispatch()
{
    // At most one turn is posted at a time. Three messages read together take three turns, each
    // posted by the one before it.
    if (m_dispatchScheduled || m_unhandled.isEmpty())
        return;
    m_dispatchScheduled = true;
    QMetaObject::invokeMethod(this, &VornPipeClient::dispatchNext, Qt::QueuedConnection);
}

void VornPipeClient::dispatchNext()
{
    m_dispatchScheduled = false;
    if (m_unhandled.isEmpty())
        return;
    // Removed before its handler runs: a turn that comes up while the handler waits then takes the
    // next message, not this one again.
    const QByteArray message = m_unhandled.takeFirst();
    // The next message's turn is posted before this handler runs, so that a
    // handler that waits lets it through.
    scheduleDispatch();
    dispatchCommand(message);
}

void VornPipeClient::dispatchCommand(const QByteArray& message)
{
    // Text that is not a JSON object gives an empty object here, so it ends at the check below
    // like a message without "cmd".
    const QJsonObject object = QJsonDocument::fromJson(message).object();
    const QJsonValue command = object.value(QStringLiteral("cmd"));
    if (!command.isString()) {
        pipeLog() << "ReadData_Log: cmd is not a string.";
        return;
    }
    const auto handler = commandHandlers.constFind(command.toString());
    if (handler == commandHandlers.constEnd()) {
        pipeLog() << "ReadData_Log: Unknown command: " << command.toString();
        return;
    }
    (*handler)(object);
}

void VornPipeClient::getInitInfos()
{
    // Each wait comes before its own request. The 0 makes getVornPowerMode follow the "first"
    // power mode request without a pause.
    runQuerySequence({
        {timing::pipeInitInfosFirstWaitMs, [this] { getAccessoryTypeShow(); }},
        {timing::pipeInitInfosStepWaitMs, [this] { getMcuVersion(); }},
        {timing::pipeInitInfosStepWaitMs, [this] { setEcPowerMode(QStringLiteral("first")); }},
        {0, [this] { getVornPowerMode(); }},
        {timing::pipeInitInfosStepWaitMs, [this] { getSmartChargingStatus(); }},
    });
}

// Repeats the start-up queries without the "first" power mode request, and its first query goes
// out at once.
void VornPipeClient::getInitInfosSecond()
{
    runQuerySequence({
        {0, [this] { getAccessoryTypeShow(); }},
        {timing::pipeInitInfosStepWaitMs, [this] { getMcuVersion(); }},
        {timing::pipeInitInfosStepWaitMs, [this] { getSmartChargingStatus(); }},
        {timing::pipeInitInfosStepWaitMs, [this] { getVornPowerMode(); }},
    });
}

// The waits keep processing events, so answers to earlier steps may be handled before the later
// requests are made. A wait that returns false drops the remaining steps.
void VornPipeClient::runQuerySequence(const QList<QueryStep>& steps)
{
    for (const QueryStep& step : steps) {
        if (step.waitMs > 0 && !vorn::core::waitProcessingEvents(step.waitMs))
            return;
        step.request();
    }
}

void VornPipeClient::settingFlagReset()
{
    // Starting a running timer begins its time anew, so settingFlagResetSignal counts from the
    // latest call; stopResetTimer cancels it when an answer arrives.
    resetTimer.start();
}

void VornPipeClient::revertQueueTimer()
{
    // Returns to the normal pause after the shorter one that applies once a Zuno LED level is
    // sent.
    m_sendQueue->setSendInterval(timing::pipeSendIntervalMs);
}

QString VornPipeClient::getConnectModelLink()
{
    return m_accessoryType;
}

QString VornPipeClient::accessoryType()
{
    return getConnectModelLink();
}

QString VornPipeClient::getMcuVer()
{
    // Empty until a getMcuVersion or getMcuUpdateParameters answer has arrived; the later of the
    // two wins.
    return m_mcuVersion;
}

QString VornPipeClient::getHardwareVer()
{
    return m_hardwareVersion;
}

QString VornPipeClient::getAccessory()
{
    // The code as the service sent it, not the number that recordAccessory gives to the accessory
    // code store.
    return m_accessoryCode;
}

int VornPipeClient::getFirstPowerMode()
{
    // Stays at -4 until the service has answered the "first" request with 0, 1 or 2.
    return m_firstPowerMode;
}

void VornPipeClient::setPowerModeTypeFlag(bool flag)
{
    m_powerModeTypeFlag = flag;
}

bool VornPipeClient::getPowerModeTypeFlag()
{
    return m_powerModeTypeFlag;
}
