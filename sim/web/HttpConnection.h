#pragma once
// One client connection: reads its requests one after another, hands each to
// the responder and sends the reply as its plan says (at once, delayed, cut
// off after the headers, or dropped), keeping the connection for the next
// request unless either side asked to close it.

#include "web/HttpMessage.h"
#include "web/HttpRequestParser.h"

#include <QIODevice>
#include <QObject>
#include <functional>
#include <memory>

class QTcpSocket;

namespace vorn::websim {

using Responder = std::function<ReplyPlan(const HttpRequest&)>;

class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, int id, Responder responder, QObject* parent);
    ~HttpConnection() override;

    // Ends the connection at once (the server stops).
    void abort();

signals:
    void closed();

private:
    void readIncoming();
    void serveNext();
    void send(const ReplyPlan& plan, bool keepAlive);
    // The body from m_body: as fast as the socket takes it, or one slice per
    // pause when the reply is paced.
    void streamBody();
    void finishReply();
    void sendErrorAndClose(int status);

    QTcpSocket* m_socket;
    int m_id;
    Responder m_responder;
    HttpRequestParser m_parser;
    bool m_busy = false;        // a reply is on its way; later requests wait
    bool m_keepAlive = true;
    std::unique_ptr<QIODevice> m_body;  // a body streamed rather than written at once
    int m_sliceDelayMs = 0;
    // Bytes of the body still sent before the connection is cut; -1: all.
    qint64 m_bodyLeft = -1;
    bool m_fullSpeed = false;
    bool m_chunked = false;
};

} // namespace vorn::websim
