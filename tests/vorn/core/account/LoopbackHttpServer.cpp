/*
 * Answers HTTP requests on the loopback address and keeps them for tests to inspect. Each
 * connection collects its bytes in a property of its socket until parseRequest finds a whole
 * request; the request is then stored, the current reply body sent, and the connection closed. All
 * this runs from the event loop, so a client in the same thread must process events while it
 * waits.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

namespace vorn::test {

namespace {

// A complete request in the buffer, or none yet.
bool parseRequest(const QByteArray& buffer, ReceivedRequest& request)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's "\r\n\r\n": with headerEnd 100 and length 20, 124 bytes are
    // needed.
    if (buffer.size() < headerEnd + 4 + length)
        return false;
    request.body = buffer.mid(headerEnd + 4, length);
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    // With no port given the system picks a free one, which url() reads back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::setReply(QByteArray body)
{
    m_replyBody = std::move(body);
}

void LoopbackHttpServer::serve(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // A request may arrive in pieces, so parsing starts over on all the bytes so far, with a
        // fresh ReceivedRequest.
        const QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        ReceivedRequest request;
        if (!parseRequest(buffer, request))
            return;
        m_requests.append(request);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(m_replyBody.size()) + "\r\nConnection: close\r\n\r\n"
                      + m_replyBody);
        // Closes only after the pending reply is written; the disconnected signal then deletes the
        // socket.
        socket->disconnectFromHost();
    });
}

} // namespace vorn::test
