#pragma once
// A small HTTP/1.1 server on loopback, served by the test's own event loop:
// it records each request and answers every one with a scripted reply.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace vorn::test {

struct ReceivedRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer();

    QUrl url(const QString& path) const;
    void setReply(QByteArray body);
    QList<ReceivedRequest> requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    QByteArray m_replyBody = R"({"code":200,"msg":"ok"})";
    QList<ReceivedRequest> m_requests;
};

} // namespace vorn::test
