/*
 * Turns a check's raw reply into a result, leaving at the first step that fails: envelope, success
 * code, "data" object, version name. Nothing is stored here; the caller gets it all in the
 * returned reading.
 */
#include "web/updates/UpdateCheckReply.h"

#include "web/frame/Envelope.h"
#include "web/updates/UpdateNames.h"

#include <QDebug>
#include <QJsonObject>

namespace vorn::web {

UpdateCheckReading readUpdateCheck(UpdateKind kind, const QByteArray& bytes, const char* noUpdateLine)
{
    const bool bios = kind == UpdateKind::Bios;
    EnvelopeLog log;
    log.quietJsonError = bios;
    const std::optional<QJsonObject> reply = replyObject(bytes, log);
    // An empty reading carries the default result -1, failed.
    if (!reply)
        return {};
    if (bios)
        qDebug() << "BiosUpdateCheck_test: obj is " << *reply;
    if (!hasSuccessCode(*reply))
        return {};
    const QJsonValue dataValue = reply->value(QLatin1String("data"));
    if (!dataValue.isObject())
        return {};
    const QJsonObject data = dataValue.toObject();
    // For Ec the key is "ecVersionName". A missing or non-text value also reads as empty, and so
    // counts as no update (2), not as a failure.
    const QString name = data.value(kindWord(kind) + QStringLiteral("VersionName")).toString();
    if (name.isEmpty()) {
        qDebug() << noUpdateLine;
        return {2, {}, {}};
    }
    // It becomes a segment of the download path.
    if (!isPlainVersionName(name)) {
        qWarning() << "Version name refused, not a plain name:" << name;
        return {};
    }
    qDebug() << "Found:" << name;
    return {1, name, notesFrom(data)};
}

} // namespace vorn::web
