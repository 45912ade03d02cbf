/*
 * Converts between JSON objects and lines; compact JSON escapes line ends inside strings, so the
 * added one alone ends a message.
 */
#include "scm/ScmProtocol.h"

#include <QJsonDocument>

namespace vorn::scm::protocol {

QByteArray encode(const QJsonObject& message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject decode(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    return document.isObject() ? document.object() : QJsonObject();
}

} // namespace vorn::scm::protocol
