#include "web/ServiceReplies.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace vorn::websim {

namespace {

const QByteArray kJson = "application/json;charset=UTF-8";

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

HttpResponse failure(int status, const QString& msg)
{
    HttpResponse response = envelope(status, msg);
    response.status = status;
    return response;
}

HttpResponse fileDownload(const QString& path, const QByteArray& contentType)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return failure(404, QStringLiteral("no such file"));
    HttpResponse response;
    response.contentType = contentType;
    // Unquoted: the client takes the name up to the end of the header.
    response.headers.add("Content-Disposition", "attachment; filename=" + file.fileName().toUtf8());
    response.bodyFile = file.absoluteFilePath();
    return response;
}

} // namespace vorn::websim
