/*
 * Builds replies of two forms: a JSON envelope held in memory, and a file named by its path in
 * bodyFile. success(), refusal() and failure() all go through envelope(), and of these only
 * failure() sets the HTTP status too.
 */
#include "web/ServiceReplies.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QMap>

namespace vorn::websim {

namespace {

const QByteArray kJson = "application/json;charset=UTF-8";

QByteArray contentTypeOf(const QFileInfo& file)
{
    static const QMap<QString, QByteArray> types = {
        {"png", "image/png"},   {"jpg", "image/jpeg"},     {"jpeg", "image/jpeg"},
        {"webp", "image/webp"}, {"svg", "image/svg+xml"},  {"7z", "application/x-7z-compressed"},
        {"zip", "application/zip"},
    };
    // Only the text after the last dot counts, in any case: "Setup.ZIP" gives application/zip,
    // while "a.tar.gz" looks up "gz" and falls back to application/octet-stream.
    return types.value(file.suffix().toLower(), "application/octet-stream");
}

} // namespace

QByteArray envelopeBytes(int code, const QString& msg, const QJsonObject& data)
{
    return QJsonDocument(QJsonObject{{"code", code}, {"msg", msg}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

HttpResponse envelope(int code, const QString& msg, const QJsonObject& data)
{
    HttpResponse response;
    response.contentType = kJson;
    response.body = envelopeBytes(code, msg, data);
    return response;
}

HttpResponse success(const QJsonObject& data)
{
    return envelope(200, QStringLiteral("success"), data);
}

HttpResponse refusal(const QString& msg)
{
    return envelope(500, msg);
}

HttpResponse failure(int status, const QString& msg)
{
    HttpResponse response = envelope(status, msg);
    response.status = status;
    return response;
}

HttpResponse fileDownload(const QString& path)
{
    const QFileInfo file(path);
    // isFile() is false for a folder as well, so that also ends in the 404 envelope.
    if (!file.isFile())
        return failure(404, QStringLiteral("no such file"));
    HttpResponse response;
    response.contentType = contentTypeOf(file);
    // Unquoted: the client takes the name up to the end of the header.
    response.headers.add("Content-Disposition", "attachment; filename=" + file.fileName().toUtf8());
    // Only the path is stored; the absolute form keeps it independent of the working directory
    // when the file is read.
    response.bodyFile = file.absoluteFilePath();
    return response;
}

} // namespace vorn::websim
