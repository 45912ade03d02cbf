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
    connect(m_socket, &QLocalSocket::readyRead, this, &ClientConnection::readLines);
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

void ClientConnection::readLines()
{
    m_buffer.append(m_socket->readAll());
    qsizetype end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        emit messageReceived(protocol::decode(line));
    }
    if (m_buffer.size() > protocol::maxLineBytes) {
        m_buffer.clear();
        close();
    }
}

} // namespace vorn::scm
