/*
 * Turns the raw reply to a driver update check into one of three results by ever narrower tests: a
 * JSON object, a success code, a data member, then a version text.
 */
#include "web/drivers/DriverCheckReply.h"

#include "web/frame/Envelope.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorn::web {

DriverCheckReading readDriverCheck(const QString& driverName, const QByteArray& bytes)
{
    EnvelopeLog log;
    log.quietJsonError = true;
    const std::optional<QJsonObject> reply = replyObject(bytes, log);
    if (!reply)
        return {};
    qDebug().noquote().nospace() << "DriverUpdateCheck_test: obj is "
                                 << QString::fromUtf8(QJsonDocument(*reply).toJson(QJsonDocument::Compact));
    if (!hasSuccessCode(*reply) || !reply->contains(QStringLiteral("data")))
        return {};
    const QString versionCode =
        reply->value(QStringLiteral("data")).toObject().value(QStringLiteral("versionCode")).toString();
    // A versionCode that is missing or not a string also reads as empty, so it counts as no update
    // (2) and not as a failure (-1).
    if (versionCode.isEmpty()) {
        qDebug().noquote().nospace() << " <" << driverName << ">" << " No Driver Version Update";
        return {2, {}};
    }
    qDebug().noquote().nospace() << " <" << driverName << ">" << " Found:" << versionCode;
    return {1, versionCode};
}

} // namespace vorn::web
