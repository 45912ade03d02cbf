/*
 * Serves one client socket: incoming bytes go to the parser, each complete request goes to the
 * responder, and the plan it returns decides how the reply is sent. One reply is on its way at a
 * time, guarded by m_busy, so further requests wait in the parser until finishReply. A body in
 * m_body is written slice by slice, driven by the socket's bytesWritten signal or, when paced, by
 * a timer. The object deletes itself once the socket has disconnected.
 */
#include "web/HttpConnection.h"

#include "web/GeneratedBody.h"
#include "web/GzipBody.h"

#include <QBuffer>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace vorn::websim {

namespace {

// A download is written in slices so that a large file never sits in the
// socket's buffer whole.
constexpr qint64 kSliceBytes = 64 * 1024;
// Slices are added until this much waits in the socket; streaming then pauses until bytesWritten
// reports progress.
constexpr qint64 kBufferedBytes = 256 * 1024;
// A paced body goes out in slices this small.
constexpr qint64 kPacedSliceBytes = 4 * 1024;
// A full-speed body: large slices, and the kernel's buffer kept full.
constexpr qint64 kFullSpeedSliceBytes = 1024 * 1024;
constexpr qint64 kFullSpeedBufferedBytes = 8 * 1024 * 1024;

bool wantsKeepAlive(const HttpRequest& request)
{
    // HTTP/1.0 closes unless the client asks to keep the connection, while later versions keep it
    // unless told to close.
    const QByteArray connection = request.headers.value("Connection").toLower();
    if (request.version == "HTTP/1.0")
        return connection.contains("keep-alive");
    return !connection.contains("close");
}

QByteArray head(const HttpResponse& response, qint64 length, bool chunked, bool keepAlive)
{
    // The length is announced in one way at most: chunked framing replaces Content-Length, and a
    // close-delimited reply has neither, as the end of the connection marks its end.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        out += "Content-Type: " + response.contentType + "\r\n";
    for (const auto& field : response.headers.fields())
        out += field.first + ": " + field.second + "\r\n";
    if (chunked)
        out += "Transfer-Encoding: chunked\r\n";
    else if (!response.closeDelimited)
        out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return out;
}

std::unique_ptr<QIODevice> bufferOf(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, int id, Responder responder, QObject* parent)
    : QObject(parent), m_socket(socket), m_id(id), m_responder(std::move(responder))
{
    m_socket->setParent(this);
    // Replies are small and answered at once: no waiting to fill a segment.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The bytesWritten handler below leaves paced bodies alone; otherwise each written slice would
    // bring on the next without the delay.
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readIncoming);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_body && m_sliceDelayMs == 0)
            streamBody();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        emit closed();
        deleteLater();
    });
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::abort()
{
    // With the body gone, a slice timer that still fires finds nothing to send.
    m_body.reset();
    m_socket->abort();
}

void HttpConnection::readIncoming()
{
    m_parser.feed(m_socket->readAll());
    serveNext();
}

void HttpConnection::serveNext()
{
    while (!m_busy && m_socket->state() == QAbstractSocket::ConnectedState) {
        std::optional<HttpRequest> request = m_parser.next();
        if (m_parser.errorStatus() != 0) {
            sendErrorAndClose(m_parser.errorStatus());
            return;
        }
        if (m_parser.takeContinueWanted())
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        if (!request)
            return;
        request->connection = m_id;
        // Set before the responder runs and kept through any delay, so that bytes arriving
        // meanwhile are parsed later and replies keep the order of the requests.
        m_busy = true;
        const ReplyPlan plan = m_responder(*request);
        if (plan.drop) {
            m_socket->close();
            return;
        }
        const bool keepAlive = wantsKeepAlive(*request);
        // The plan is captured by value because the local one is gone when the timer fires; with
        // this object as context, the timer does nothing once the connection is deleted.
        if (plan.delayMs > 0)
            QTimer::singleShot(plan.delayMs, this, [this, plan, keepAlive] { send(plan, keepAlive); });
        else
            send(plan, keepAlive);
    }
}

void HttpConnection::send(const ReplyPlan& plan, bool keepAlive)
{
    const HttpResponse& response = plan.response;
    m_keepAlive = keepAlive && !response.closeDelimited;
    m_sliceDelayMs = plan.sliceDelayMs;
    // A negative value means no cut. Otherwise it counts body bytes as sent, without the head or
    // chunk framing, and after packing if the reply is gzipped.
    m_bodyLeft = plan.cutAfterBytes;
    m_fullSpeed = plan.fullSpeed;
    m_chunked = plan.chunked;
    qint64 length = response.body.size();
    // Generated bytes win over a file, and a file over the body held in memory.
    if (response.generatedBytes >= 0) {
        length = response.generatedBytes;
        m_body = std::make_unique<GeneratedBody>(length);
    } else if (!response.bodyFile.isEmpty()) {
        auto file = std::make_unique<QFile>(response.bodyFile);
        if (!file->open(QIODevice::ReadOnly)) {
            sendErrorAndClose(500);
            return;
        }
        length = file->size();
        m_body = std::move(file);
    } else if (m_sliceDelayMs > 0 || m_bodyLeft >= 0 || m_chunked || plan.gzip) {
        // A body in memory needs a device only if it is to be paced, cut, chunked or packed.
        // Otherwise m_body stays null, and head and body go out in one write at the end.
        m_body = bufferOf(response.body);
    }
    if (plan.gzip) {
        // The conditions above ensure that m_body is set here. Packing reads it to the end, so a
        // buffer of the packed bytes takes its place, and the announced length has to be theirs.
        const QByteArray packed = gzipped(*m_body);
        length = packed.size();
        m_body = bufferOf(packed);
    }
    const QByteArray headBytes = head(response, length, m_chunked, m_keepAlive);
    // A stalled reply keeps the connection open and sends nothing more, as a
    // server that hangs mid-reply does; the client's time-out ends it.
    if (plan.stallAfterHeaders) {
        // m_busy stays set, so later requests on this connection get no answer either.
        m_body.reset();
        m_socket->write(headBytes);
        return;
    }
    if (m_body) {
        m_socket->write(headBytes);
        streamBody();
        return;
    }
    m_socket->write(headBytes + response.body);
    finishReply();
}

void HttpConnection::streamBody()
{
    const qint64 buffered = m_fullSpeed ? kFullSpeedBufferedBytes : kBufferedBytes;
    do {
        qint64 sliceBytes = m_sliceDelayMs > 0 ? kPacedSliceBytes : m_fullSpeed ? kFullSpeedSliceBytes : kSliceBytes;
        if (m_bodyLeft >= 0)
            sliceBytes = std::min(sliceBytes, m_bodyLeft);
        // Checked before reading, because an empty read would pass for the normal end of the body.
        // With a cut after 100000 bytes, the slices are 65536 and 34464, and the third round ends
        // here, without a closing chunk.
        if (sliceBytes == 0) {
            // Cut off: the rest of the announced body never comes.
            m_body.reset();
            m_socket->disconnectFromHost();
            return;
        }
        const QByteArray slice = m_body->read(sliceBytes);
        if (m_bodyLeft >= 0)
            m_bodyLeft -= slice.size();
        if (slice.isEmpty()) {
            m_body.reset();
            if (m_chunked)
                m_socket->write("0\r\n\r\n");
            finishReply();
            return;
        }
        // The chunk size is written in hexadecimal: a slice of 65536 bytes is announced as
        // "10000".
        if (m_chunked)
            m_socket->write(QByteArray::number(slice.size(), 16) + "\r\n" + slice + "\r\n");
        else
            m_socket->write(slice);
    } while (m_sliceDelayMs == 0 && m_socket->bytesToWrite() < buffered);
    // A paced body leaves the loop after one slice, and the timer brings the next.
    if (m_sliceDelayMs > 0)
        QTimer::singleShot(m_sliceDelayMs, this, [this] {
            if (m_body)
                streamBody();
        });
}

void HttpConnection::finishReply()
{
    m_busy = false;
    if (!m_keepAlive) {
        // Closes only after the bytes still waiting in the socket have been written, so the reply
        // arrives whole.
        m_socket->disconnectFromHost();
        return;
    }
    // Requests that arrived while this reply was on its way.
    QTimer::singleShot(0, this, &HttpConnection::serveNext);
}

void HttpConnection::sendErrorAndClose(int status)
{
    HttpResponse response;
    response.status = status;
    m_keepAlive = false;
    // Stops serveNext from answering anything left in the parser while the socket is closing.
    m_busy = true;
    m_socket->write(head(response, 0, false, false));
    m_socket->disconnectFromHost();
}

} // namespace vorn::websim
