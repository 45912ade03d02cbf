#pragma once
// One HTTP/1.1 request as the stand-in service received it, and one reply as
// it sends it.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vorn::websim {

// Header fields in the order received; names compare without case.
class HttpHeaders {
public:
    void add(const QByteArray& name, const QByteArray& value) { m_fields.append({name, value}); }
    // The first field of that name, empty when there is none.
    QByteArray value(const QByteArray& name) const;
    bool has(const QByteArray& name) const;
    const QList<QPair<QByteArray, QByteArray>>& fields() const { return m_fields; }

private:
    QList<QPair<QByteArray, QByteArray>> m_fields;
};

struct HttpRequest {
    QByteArray method;
    QString path;        // percent-decoded, without the query
    QByteArray query;    // as sent, without "?"
    QByteArray version;  // "HTTP/1.1"
    HttpHeaders headers;
    QByteArray body;     // chunked bodies already joined
    bool chunked = false;
    int connection = 0;  // which connection of this server carried it
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    HttpHeaders headers;  // further fields (Content-Disposition, ...)
    QByteArray body;
    // A download streamed from this file instead of body, so that large
    // files need not sit in memory.
    QString bodyFile;
    // Or a body of this many bytes made as it goes out.
    qint64 generatedBytes = -1;
    // No Content-Length: the body ends when the connection closes.
    bool closeDelimited = false;
};

// How one reply goes out: at once, after a delay, slowly, cut off after its
// headers, or not at all (the connection is closed instead).
struct ReplyPlan {
    HttpResponse response;
    int delayMs = 0;
    // The body goes out in small slices with this pause between them.
    int sliceDelayMs = 0;
    bool stallAfterHeaders = false;
    bool drop = false;
    // The connection closes after this many bytes of the body (as sent:
    // packed when it is packed).
    qint64 cutAfterBytes = -1;
    // In large slices as fast as the socket takes them, not paced by the
    // socket's small buffer.
    bool fullSpeed = false;
    // "Transfer-Encoding: chunked" instead of a Content-Length.
    bool chunked = false;
    // "Content-Encoding: gzip", the body packed whole before it goes.
    bool gzip = false;
};

QByteArray reasonPhrase(int status);

} // namespace vorn::websim
