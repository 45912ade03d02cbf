/*
 * Checks a reply in one pass: parse, object, code, each step returning none at the first failure.
 * The topic is put in front of every line it logs, and replyCode is shared with the other envelope
 * check, so "200" as text passes here too.
 */
#include "web/frame/PrefixedEnvelope.h"

#include "web/frame/Envelope.h"

#include <QDebug>
#include <QJsonDocument>

namespace vorn::web {

std::optional<QJsonObject> prefixedEnvelope(const QByteArray& bytes, const PrefixedEnvelopeLog& log)
{
    const QString topic = QString::fromLatin1(log.topic);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Empty bytes and a parse error both leave a null document, so one test covers them.
    if (document.isNull())
        return std::nullopt;
    if (!document.isObject()) {
        qWarning().noquote() << topic + QStringLiteral("json is not Object!");
        return std::nullopt;
    }
    const QJsonObject reply = document.object();
    if (log.logObject)
        qDebug().noquote() << topic + QStringLiteral("obj is ") << reply;
    if (!reply.contains(QLatin1String("code"))) {
        qWarning().noquote() << topic + QStringLiteral("Not contains code!");
        return std::nullopt;
    }
    const int code = replyCode(reply);
    if (code != 200) {
        const QString searchError = log.commaInSearchError ? QStringLiteral("Search error!, error code: %1")
                                                           : QStringLiteral("Search error! error code: %1");
        qWarning().noquote() << topic + searchError.arg(code);
        if (reply.contains(QLatin1String("msg")))
            qWarning().noquote() << topic + QStringLiteral("Error message: ") + reply.value(QLatin1String("msg")).toString();
        return std::nullopt;
    }
    // The stream adds a blank before the number: a codeLine of "code:" logs "code: 200".
    if (log.codeLine)
        qDebug().noquote() << topic + QString::fromLatin1(log.codeLine) << code;
    return reply;
}

} // namespace vorn::web
