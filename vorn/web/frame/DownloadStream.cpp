#include "web/frame/DownloadStream.h"

#include <QNetworkReply>

namespace vorn::web {

namespace {

constexpr qint64 pieceBytes = 256 * 1024;
// What the network library holds of the body before it stops reading from
// the line: a sender faster than the disk waits instead of filling memory.
constexpr qint64 readBufferBytes = 1024 * 1024;

// Any coding but identity, though the body was asked for as it is: the
// file would not be the body, nor its length the announced one.
bool encoded(const QNetworkReply* reply)
{
    const QByteArray coding = reply->rawHeader(QByteArrayLiteral("Content-Encoding")).trimmed().toLower();
    return !coding.isEmpty() && coding != "identity";
}

// A chunked body ends with its last chunk, so a cut one is told by the
// network library; one that ends with the connection is whole or not alike.
bool chunked(const QNetworkReply* reply)
{
    return reply->rawHeader(QByteArrayLiteral("Transfer-Encoding")).toLower().contains("chunked");
}

} // namespace

DownloadStream::DownloadStream(QNetworkReply* reply, DownloadFile& file) : m_reply(reply), m_file(file)
{
    reply->setReadBufferSize(readBufferBytes);
    m_announced = QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
        bool hasLength = false;
        const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hasLength);
        if (hasLength && length > m_file.limitBytes && !m_givenUp) {
            m_tooLarge = true;
            giveUp();
        }
    });
    m_arrived = QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { take(); });
}

DownloadStream::~DownloadStream()
{
    QObject::disconnect(m_announced);
    QObject::disconnect(m_arrived);
}

void DownloadStream::finish()
{
    if (m_givenUp || m_reply->error() != QNetworkReply::NoError)
        return;
    take();
    if (!m_begun && !m_givenUp && !begin())
        giveUp();
    // The network library ends a body without an error when a front in
    // between lost the rest and ended its chunks cleanly: only the announced
    // length whole is the body, and without one only a last chunk tells it.
    bool hasLength = false;
    const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hasLength);
    if (m_givenUp || !m_wanted)
        return;
    if (!hasLength && !chunked(m_reply)) {
        m_unchecked = true;
        giveUp();
    } else if (hasLength && length != m_received) {
        m_cut = true;
        giveUp();
    }
}

void DownloadStream::take()
{
    if (m_givenUp)
        return;
    if (!m_begun && !begin()) {
        giveUp();
        return;
    }
    while (m_reply->bytesAvailable() > 0) {
        const QByteArray piece = m_reply->read(pieceBytes);
        m_received += piece.size();
        if (m_received > m_file.limitBytes) {
            m_tooLarge = true;
            giveUp();
            return;
        }
        if (m_wanted && !m_file.save.write(piece)) {
            giveUp();
            return;
        }
    }
}

bool DownloadStream::begin()
{
    m_begun = true;
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        return true;
    if (encoded(m_reply)) {
        m_unchecked = true;
        return false;
    }
    const QString path = m_file.path(m_reply->rawHeader(QByteArrayLiteral("Content-Disposition")));
    if (path.isEmpty() || !m_file.save.open(path))
        return false;
    m_wanted = true;
    return true;
}

void DownloadStream::giveUp()
{
    m_givenUp = true;
    // A file that failed keeps its reason for the download's owner.
    if (!m_file.save.failed())
        m_file.save.discard();
    m_reply->abort();
}

} // namespace vorn::web
