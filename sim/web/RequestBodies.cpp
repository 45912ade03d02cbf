/*
 * Decodes request bodies into Qt values: URL-encoded forms into a map, JSON into an object,
 * multipart bodies into a list of parts. formDataObject() chains the first two for JSON carried in
 * a form's "data" field. A body that does not parse as JSON or multipart gives an empty result
 * rather than an error.
 */
#include "web/RequestBodies.h"

#include <QJsonDocument>
#include <QUrl>

namespace vorn::websim {

namespace {

QString decodeFormText(QByteArray text)
{
    // Done before the percent-decoding, so that an encoded plus survives: "a+b%2Bc" becomes "a
    // b+c".
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

// The value of a parameter such as name="data" or boundary=xyz in a header value.
QByteArray parameter(const QByteArray& headerValue, const QByteArray& name)
{
    for (QByteArray item : headerValue.split(';')) {
        item = item.trimmed();
        // Matched from the start of the item, so looking for "name" does not stop at "filename".
        if (!item.startsWith(name + '='))
            continue;
        QByteArray value = item.mid(name.size() + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

// A field given twice keeps its last value, as insert() replaces the earlier one.
QMap<QString, QString> decodeForm(const QByteArray& body)
{
    QMap<QString, QString> fields;
    for (const QByteArray& item : body.split('&')) {
        if (item.isEmpty())
            continue;
        const qsizetype equals = item.indexOf('=');
        if (equals < 0)
            fields.insert(decodeFormText(item), QString());
        else
            fields.insert(decodeFormText(item.left(equals)), decodeFormText(item.mid(equals + 1)));
    }
    return fields;
}

QJsonObject formDataObject(const QByteArray& body)
{
    return jsonObject(decodeForm(body).value(QStringLiteral("data")).toUtf8());
}

QJsonObject jsonObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

QList<MultipartPart> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    const QByteArray boundary = parameter(contentType, "boundary");
    // Only the copy for this test is lowercased; the boundary keeps its case, since it is searched
    // for in the body exactly.
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data") || boundary.isEmpty())
        return {};
    const QByteArray delimiter = "--" + boundary;
    QList<MultipartPart> parts;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            return parts;  // the closing delimiter
        if (body.mid(at, 2) != "\r\n")
            return {};
        at += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        // When no delimiter follows, the body is incomplete and the parts already read are given
        // up too.
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        // The head's blank line must end before the next delimiter's line end begins.
        if (headEnd < 0 || next < 0 || headEnd + 4 > next)
            return {};
        MultipartPart part;
        for (const QByteArray& line : body.mid(at, headEnd - at).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = QString::fromUtf8(parameter(value, "name"));
                part.fileName = QString::fromUtf8(parameter(value, "filename"));
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        // With headEnd at 40 and next at 50, the data starts at 44 and is 6 bytes long; the line
        // end before the delimiter is not part of it.
        part.data = body.mid(headEnd + 4, next - headEnd - 4);
        parts.append(part);
        // Skips the line end only, so that the loop finds the delimiter at this position and steps
        // over it.
        at = next + 2;
    }
    return {};
}

} // namespace vorn::websim
