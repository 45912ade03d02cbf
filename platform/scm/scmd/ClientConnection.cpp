#include "ClientConnection.h"

#include "scm/ScmProtocol.h"

#include <QLocalSocket>


namespace vorn::scm {

namespace {

// What the socket takes from the kernel at a time: the rest of what a peer
// wrote waits there, not in the manager's memory.
constexpr qint64 readChunkBytes = 64 * 1024;

} // namespace

ClientConnection::ClientConnection(QLocalSocket* socket, std::shared_ptr<ConnectionLimits> limits, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peer(vorn::pipe::peerCredentials(socket->socketDescriptor()))
    , m_limits(std::move(limits))
{
    m_socket->setParent(this);
    // A peer that does not read its replies is held back: what it writes stays
    // in the socket until it has read them (see readLines).
    m_socket->setReadBufferSize(readChunkBytes);
    connect(m_socket, &QLocalSocket::readyRead, this, &ClientConnection::readLines);
    connect(m_socket, &QLocalSocket::bytesWritten, this, &ClientConnection::readLines);
    connect(m_socket, &QLocalSocket::disconnected, this, &ClientConnection::closed);
}

ClientConnection::~ClientConnection()
{
    drop(m_buffer.size());
    m_limits->release(m_peer);
}

bool ClientConnection::isAdministrator() const
{
    return isAdministratorPeer(m_peer);
}

qint64 ClientConnection::peerProcessId() const
{
    return m_peer.valid ? m_peer.pid : -1;
}

void ClientConnection::send(const QJsonObject& message)
{
    if (m_socket->state() == QLocalSocket::ConnectedState)
        m_socket->write(protocol::encode(message));
}

void ClientConnection::close()
{
    m_socket->disconnectFromServer();
}

void ClientConnection::readPending()
{
    while (m_socket->waitForReadyRead(0)) {
    }
    readLines();
}

bool ClientConnection::take(const QByteArray& input)
{
    if (!m_limits->buffer(m_peer, input.size()))
        return false;
    m_buffer.append(input);
    return true;
}

void ClientConnection::drop(qsizetype bytes)
{
    m_buffer.remove(0, bytes);
    m_limits->buffer(m_peer, -bytes);
}

void ClientConnection::abandon()
{
    drop(m_buffer.size());
    m_socket->abort();
}

bool ClientConnection::repliesPileUp() const
{
    return m_socket->bytesToWrite() > protocol::maxLineBytes;
}

void ClientConnection::readLines()
{
    // One line at a time, and more of the peer's input only when no line is
    // left: while its replies pile up, its requests wait in the socket.
    while (!repliesPileUp()) {
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = m_buffer.left(end);
            drop(end + 1);
            emit messageReceived(protocol::decode(line));
            continue;
        }
        // A line longer than any request, or more than the peer's user may hold: the peer goes.
        if (m_buffer.size() > protocol::maxLineBytes)
            return abandon();
        const QByteArray input = m_socket->readAll();
        if (input.isEmpty())
            return;
        if (!take(input))
            return abandon();
    }
}

} // namespace vorn::scm
