/*
 * Speaks HTTP/1.1 over a plain socket, so a test decides exactly which bytes go out and sees when
 * the peer closes. Received bytes collect in m_buffer; readReply takes one reply from its front
 * and leaves the rest for the next call. The request builders only return bytes, which the caller
 * passes to send after connectTo.
 */
#include "RawHttpClient.h"

#include <QDeadlineTimer>
#include <QUrl>

namespace vorn::websim::test {

bool RawHttpClient::connectTo(quint16 port)
{
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return m_socket.waitForConnected(30000);
}

void RawHttpClient::send(const QByteArray& bytes)
{
    m_socket.write(bytes);
    m_socket.waitForBytesWritten(30000);
}

bool RawHttpClient::fill(int limitMs)
{
    if (!m_socket.waitForReadyRead(limitMs))
        return false;
    m_buffer.append(m_socket.readAll());
    return true;
}

std::optional<RawReply> RawHttpClient::readReply(int limitMs)
{
    // One deadline covers head and body together, so a slow peer can't get the full limit again
    // for each piece.
    QDeadlineTimer deadline(limitMs);
    qsizetype headEnd = -1;
    while ((headEnd = m_buffer.indexOf("\r\n\r\n")) < 0)
        if (!fill(int(deadline.remainingTime())))
            return std::nullopt;
    RawReply reply;
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    // "HTTP/1.1 200 OK" gives 200; a line without a second word gives 0.
    reply.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Trimming also removes the '\r' left by splitting at '\n'. Names are stored in lower case
        // for the lookups below.
        reply.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    m_buffer.remove(0, headEnd + 4);
    // The final reply stays unread, so the caller calls again for it.
    if (reply.status / 100 == 1)
        return reply;  // an interim reply has no body
    // Without a length, the body ends where the connection does.
    if (!reply.headers.contains("content-length")) {
        reply.body = m_buffer + readUntilClosed(int(deadline.remainingTime()));
        m_buffer.clear();
        return reply;
    }
    const qsizetype length = reply.headers.value("content-length").toLongLong();
    while (m_buffer.size() < length)
        if (!fill(int(deadline.remainingTime())))
            return std::nullopt;
    reply.body = m_buffer.left(length);
    m_buffer.remove(0, length);
    return reply;
}

QByteArray RawHttpClient::readUntilClosed(int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    QByteArray bytes;
    while (m_socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // Waits at most 100 ms at a time, so the state and the deadline are checked regularly.
        m_socket.waitForReadyRead(int(qMin<qint64>(deadline.remainingTime(), 100)));
        bytes.append(m_socket.readAll());
    }
    // Picks up bytes that came in together with the close.
    bytes.append(m_socket.readAll());
    return bytes;
}

bool RawHttpClient::closedByPeer(int limitMs)
{
    // Whatever arrives during the wait is dropped, so replies have to be read before this.
    readUntilClosed(limitMs);
    return m_socket.state() != QAbstractSocket::ConnectedState;
}

QByteArray RawHttpClient::request(const QByteArray& method, const QByteArray& path, const QByteArray& body,
                                  const QList<QByteArray>& headers)
{
    QByteArray out = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const QByteArray& header : headers)
        out += header + "\r\n";
    // A POST without a body still states its length, 0.
    if (!body.isEmpty() || method == "POST")
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return out + "\r\n" + body;
}

QByteArray RawHttpClient::loginRequest(const QString& name, const QString& password)
{
    // Encoding keeps an '&' in a password, sent as %26, from starting a new field.
    return request("POST", "/login",
                   "username=" + QUrl::toPercentEncoding(name) + "&password=" + QUrl::toPercentEncoding(password),
                   {"Content-Type: application/x-www-form-urlencoded"});
}

} // namespace vorn::websim::test
