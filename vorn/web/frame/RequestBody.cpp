/*
 * Builds request bodies as bytes; both form bodies go through formField, which encodes the value
 * but leaves the field's name as given.
 */
#include "web/frame/RequestBody.h"

#include <QJsonDocument>
#include <QUrl>

namespace vorn::web {

namespace {

QByteArray formField(const char* name, const QString& value)
{
    // A value of "a+b&c" goes out as "a%2Bb%26c".
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

QByteArray jsonBody(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray formBody(const QJsonObject& object)
{
    return formField("data", QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QByteArray loginFormBody(const QString& name, const QString& password)
{
    return formField("username", name) + '&' + formField("password", password);
}

} // namespace vorn::web
