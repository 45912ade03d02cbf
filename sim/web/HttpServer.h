#pragma once
// An HTTP/1.1 server on loopback: every connection is served by its own
// HttpConnection, all on the thread that owns the server.

#include "web/HttpConnection.h"

#include <QObject>
#include <QTcpServer>
#include <atomic>

namespace vorn::websim {

class HttpServer : public QObject {
    Q_OBJECT
public:
    explicit HttpServer(Responder responder, QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    // Stops listening and ends every open connection.
    void close();
    // Connections accepted since the start; any thread.
    int connectionsAccepted() const { return m_accepted; }

private:
    void accept();

    QTcpServer m_server{this};  // a child, so that it moves with the server to its thread
    Responder m_responder;
    std::atomic<int> m_accepted{0};
};

} // namespace vorn::websim
