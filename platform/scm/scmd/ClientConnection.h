#pragma once
// One connection to scmd: lines in, lines out, and who is on the other end.

#include "pipe/PeerCredentials.h"

#include <QJsonObject>
#include <QObject>

class QLocalSocket;

namespace vorn::scm {

class ClientConnection final : public QObject {
    Q_OBJECT
public:
    // Takes the socket over.
    ClientConnection(QLocalSocket* socket, QObject* parent);

    // The manager's own user and root may change things; everybody else may look.
    bool isAdministrator() const;
    qint64 peerProcessId() const;

    void send(const QJsonObject& message);
    void close();
    // Handles what the peer wrote and the socket has not delivered yet.
    void readPending();

signals:
    void messageReceived(const QJsonObject& message);
    void closed();

private:
    void readLines();
    // More of the peer's replies wait to be written than one line may hold.
    bool repliesPileUp() const;

    QLocalSocket* m_socket;
    QByteArray m_buffer;
    vorn::pipe::PeerCredentials m_peer;
};

} // namespace vorn::scm
