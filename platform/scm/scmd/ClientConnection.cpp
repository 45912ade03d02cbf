#include "ClientConnection.h"

#include "scm/ScmProtocol.h"

#include <QLocalSocket>

#include <unistd.h>

namespace vorn::scm {

ClientConnection::ClientConnection(QLocalSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peer(vorn::pipe::peerCredentials(socket->socketDescriptor()))
{
    m_socket->setParent(this);
    // A peer that does not read its replies is held back: what it writes stays
    // in the socket until it has read them (see readLines).
    m_socket->setReadBufferSize(protocol::maxLineBytes);
    connect(m_socket, &QLocalSocket::readyRead, this, &ClientConnection::readLines);
    connect(m_socket, &QLocalSocket::bytesWritten, this, &ClientConnection::readLines);
    connect(m_socket, &QLocalSocket::disconnected, this, &ClientConnection::closed);
}

bool ClientConnection::isAdministrator() const
{
    return m_peer.valid && (m_peer.uid == 0 || m_peer.uid == ::geteuid());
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
            m_buffer.remove(0, end + 1);
            emit messageReceived(protocol::decode(line));
            continue;
        }
        if (m_buffer.size() > protocol::maxLineBytes) {
            m_buffer.clear();
            close();
            return;
        }
        const QByteArray input = m_socket->readAll();
        if (input.isEmpty())
            return;
        m_buffer.append(input);
    }
}

} // namespace vorn::scm
