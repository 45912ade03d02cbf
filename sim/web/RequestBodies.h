#pragma once
// The three body forms the client sends: a URL-encoded form (the "data" field
// holding compact JSON, or plain fields for "/login"), indented JSON, and
// multipart form data.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

namespace vorn::websim {

// Form fields; "+" is a blank and %XX a UTF-8 byte, as browsers and servers read them.
QMap<QString, QString> decodeForm(const QByteArray& body);

// The object in a form's "data" field; empty when the field is missing or not an object.
QJsonObject formDataObject(const QByteArray& body);

// The body as a JSON object; empty when it is not one.
QJsonObject jsonObject(const QByteArray& body);

// A member as text; empty when missing or not text.
inline QString textOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

struct MultipartPart {
    QString name;
    QString fileName;  // empty for a plain field
    QByteArray contentType;
    QByteArray data;
};

// The parts of a multipart/form-data body, with the boundary from the
// Content-Type value; empty when the body does not follow it.
QList<MultipartPart> parseMultipart(const QByteArray& contentType, const QByteArray& body);

} // namespace vorn::websim
