/*
 * Turns a growing byte buffer into requests with a stage machine. feed() only appends; next() goes
 * on from the stage it stopped at until a request is complete, more bytes are needed or the input
 * is refused. Each stage removes from the buffer what it has used, so a request may arrive in
 * pieces, and bytes of a following request wait for the next call. When next() gives nothing,
 * errorStatus() tells waiting (0) from refusal.
 */
#include "web/HttpRequestParser.h"

#include <QUrl>

namespace vorn::websim {

namespace {

const QByteArray kLineEnd = "\r\n";

} // namespace

// Returns false so that a reader can refuse and stop in one statement. The status is not reset, so
// next() gives no further request afterwards.
bool HttpRequestParser::fail(int status)
{
    m_error = status;
    m_buffer.clear();
    return false;
}

bool HttpRequestParser::takeContinueWanted()
{
    const bool wanted = m_continueWanted;
    m_continueWanted = false;
    return wanted;
}

bool HttpRequestParser::readHead()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > kMaxHeaderBytes)
            return fail(431);
        return false;
    }
    // The blank line can arrive together with a head that is too long, which the check above does
    // not see.
    if (end > kMaxHeaderBytes)
        return fail(431);
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);

    m_current = {};
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/'))
        return fail(400);
    m_current.method = requestLine[0];
    m_current.version = requestLine[2];
    if (m_current.version != "HTTP/1.1" && m_current.version != "HTTP/1.0")
        return fail(505);
    const QByteArray target = requestLine[1];
    // Split at "?" before decoding, so an encoded one stays in the path: "/a%3Fb?x=1" gives the
    // path "/a?b" and the query "x=1".
    const qsizetype question = target.indexOf('?');
    m_current.path = QUrl::fromPercentEncoding(target.left(question < 0 ? target.size() : question));
    if (question >= 0)
        m_current.query = target.mid(question + 1);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // Refuses an empty name, a line without a colon and a name holding a space, which includes
        // a folded line that begins with one.
        if (colon <= 0 || line.left(colon).contains(' '))
            return fail(400);
        m_current.headers.add(line.left(colon), line.mid(colon + 1).trimmed());
    }

    const QByteArray coding = m_current.headers.value("Transfer-Encoding").toLower();
    if (!coding.isEmpty()) {
        if (coding != "chunked")
            return fail(501);
        m_current.chunked = true;
        m_stage = Stage::ChunkSize;
    } else {
        bool ok = true;
        const QByteArray length = m_current.headers.value("Content-Length");
        // No length means no body: with 0 left, the FixedBody stage completes at once without
        // waiting for bytes.
        m_remaining = length.isEmpty() ? 0 : length.toLongLong(&ok);
        if (!ok || m_remaining < 0)
            return fail(400);
        if (m_remaining > kMaxBodyBytes)
            return fail(413);
        m_stage = Stage::FixedBody;
    }
    m_continueWanted = m_current.headers.value("Expect").toLower() == "100-continue";
    return true;
}

bool HttpRequestParser::readBodyBytes()
{
    const qint64 take = qMin<qint64>(m_remaining, m_buffer.size());
    m_current.body.append(m_buffer.left(take));
    m_buffer.remove(0, take);
    m_remaining -= take;
    return m_remaining == 0;
}

bool HttpRequestParser::readChunkSize()
{
    const qsizetype end = m_buffer.indexOf(kLineEnd);
    if (end < 0)
        return m_buffer.size() > 1024 ? fail(400) : false;
    QByteArray sizeText = m_buffer.left(end);
    m_buffer.remove(0, end + 2);
    // "1A;x=y" loses its extension here and is then read as hexadecimal, giving 26 bytes.
    const qsizetype extension = sizeText.indexOf(';');
    if (extension >= 0)
        sizeText.truncate(extension);
    bool ok = false;
    m_remaining = sizeText.trimmed().toLongLong(&ok, 16);
    if (!ok || m_remaining < 0)
        return fail(400);
    if (m_current.body.size() + m_remaining > kMaxBodyBytes)
        return fail(413);
    // A size of 0 ends the body; trailer lines may follow, up to an empty one.
    m_stage = m_remaining == 0 ? Stage::Trailer : Stage::ChunkData;
    return true;
}

std::optional<HttpRequest> HttpRequestParser::next()
{
    while (m_error == 0) {
        switch (m_stage) {
        case Stage::Head:
            if (!readHead())
                return std::nullopt;
            break;
        case Stage::FixedBody:
            if (!readBodyBytes())
                return std::nullopt;
            // Set back before returning, so the next call starts on the following head, where
            // readHead() gives the moved-from m_current a fresh value.
            m_stage = Stage::Head;
            return std::move(m_current);
        case Stage::ChunkSize:
            if (!readChunkSize())
                return std::nullopt;
            break;
        case Stage::ChunkData:
            if (!readBodyBytes())
                return std::nullopt;
            m_stage = Stage::ChunkDataEnd;
            break;
        case Stage::ChunkDataEnd:
            // Both bytes must have arrived, or a lone "\r" would be refused as malformed.
            if (m_buffer.size() < 2)
                return std::nullopt;
            if (!m_buffer.startsWith(kLineEnd)) {
                fail(400);
                return std::nullopt;
            }
            m_buffer.remove(0, 2);
            m_stage = Stage::ChunkSize;
            break;
        case Stage::Trailer: {
            // Trailer fields are read past and not kept: nothing here needs them.
            const qsizetype end = m_buffer.indexOf(kLineEnd);
            if (end < 0) {
                if (m_buffer.size() > kMaxHeaderBytes)
                    fail(431);
                return std::nullopt;
            }
            m_buffer.remove(0, end + 2);
            if (end == 0) {
                m_stage = Stage::Head;
                return std::move(m_current);
            }
            break;
        }
        }
    }
    return std::nullopt;
}

} // namespace vorn::websim
