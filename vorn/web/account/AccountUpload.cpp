/*
 * Builds a multipart body in memory around a fresh random boundary. pictureUpload picks the file,
 * has its part's name and type worked out, and writes the JSON part before the picture. The
 * returned content type and body share that boundary and belong together.
 */
#include "web/account/AccountUpload.h"

#include "web/account/AccountLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace vorn::web::account {

namespace {

struct FilePart {
    QByteArray contentType;
    QString fileName;
};

FilePart pictureFilePart(const QString& path)
{
    // "Photo.PNG" gives "png", hence image/png and "vornUserAccountImg.png"; the user's own file
    // name is not sent.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray type = QByteArrayLiteral("image/jpeg");
    if (suffix == QLatin1String("png"))
        type = QByteArrayLiteral("image/png");
    else if (suffix == QLatin1String("svg"))
        type = QByteArrayLiteral("image/svg+xml");
    return {type, QStringLiteral("vornUserAccountImg.") + suffix};
}

QByteArray newBoundary()
{
    // 24 bytes are filled as six 32-bit numbers, leaving none uninitialized. Being divisible by 3,
    // they encode to 32 characters without "=" padding.
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return QByteArrayLiteral("boundary_.oOo._") + random.toBase64(QByteArray::Base64UrlEncoding);
}

// A file name as a quoted header parameter: quotes and line breaks cannot end it early.
QByteArray quoted(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // Backslashes go first; later, they would double the ones added before quotes, and a quote
    // would end the name again.
    bytes.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "").replace('\n', "");
    return '"' + bytes + '"';
}

} // namespace

Upload pictureUpload(const QJsonObject& data, const QString& imagePath, const UploadLines& lines)
{
    QString path = imagePath;
    FilePart part;
    if (imagePath.isEmpty()) {
        debug() << lines.withoutPicture;
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/icon.png");
        part = {QByteArrayLiteral("image/png"), QStringLiteral("icon.png")};
    } else {
        part = pictureFilePart(imagePath);
    }

    const QByteArray boundary = newBoundary();
    const QByteArray delimiter = "--" + boundary + "\r\n";
    QByteArray body = delimiter + "Content-Disposition: form-data; name=\"data\"\r\n\r\n"
                      + QJsonDocument(data).toJson(QJsonDocument::Compact) + "\r\n";
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        body += delimiter + "Content-Type: " + part.contentType + "\r\n"
                + "Content-Disposition: form-data; name=\"file\"; filename=" + quoted(part.fileName) + "\r\n\r\n"
                + file.readAll() + "\r\n";
    } else {
        // Not fatal: the closing delimiter still follows, so the body stays well-formed with one
        // part.
        warning() << lines.unreadable << path;
    }
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, body};
}

} // namespace vorn::web::account
