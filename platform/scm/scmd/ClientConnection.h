#pragma once
// One connection to scmd: lines in, lines out, and who is on the other end.

#include "ConnectionLimits.h"
#include "pipe/PeerCredentials.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

class QLocalSocket;

namespace vorn::scm {

class ClientConnection final : public QObject {
    Q_OBJECT
public:
    // Takes the socket over, admitted by the limits, which it tells what it holds.
    ClientConnection(QLocalSocket* socket, std::shared_ptr<ConnectionLimits> limits, QObject* parent);
    ~ClientConnection() override;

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
    // Adds to or takes from the buffer; false when the peer may not hold more.
    bool take(const QByteArray& input);
    void drop(qsizetype bytes);
    // Ends the connection at once, without what it still had to send.
    void abandon();

    QLocalSocket* m_socket;
    QByteArray m_buffer;
    vorn::pipe::PeerCredentials m_peer;
    std::shared_ptr<ConnectionLimits> m_limits;
};

} // namespace vorn::scm
