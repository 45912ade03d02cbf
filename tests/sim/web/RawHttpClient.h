#pragma once
// A client that writes HTTP bytes as given and reads replies one by one, so
// that tests see exactly what a connection carries (keep-alive, chunked
// bodies, pipelined requests, cut-off replies).

#include <QByteArray>
#include <QMap>
#include <QTcpSocket>
#include <optional>

namespace vorn::websim::test {

struct RawReply {
    int status = 0;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

class RawHttpClient {
public:
    bool connectTo(quint16 port);
    void send(const QByteArray& bytes);
    // The next reply; nullopt when the connection ends or nothing complete
    // arrives within limitMs (a hang guard).
    std::optional<RawReply> readReply(int limitMs = 30000);
    // Whatever arrives until the peer closes, or limitMs passes.
    QByteArray readUntilClosed(int limitMs = 30000);
    bool closedByPeer(int limitMs = 30000);
    QTcpSocket& socket() { return m_socket; }

    static QByteArray request(const QByteArray& method, const QByteArray& path,
                              const QByteArray& body = {}, const QList<QByteArray>& headers = {});
    // The form "/login" takes, with the account given.
    static QByteArray loginRequest(const QString& name, const QString& password);

private:
    bool fill(int limitMs);

    QTcpSocket m_socket;
    QByteArray m_buffer;
};

} // namespace vorn::websim::test
