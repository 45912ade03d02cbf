/*
 * Turns the bytes of a reply into a JSON object its reader can use, or into none. checkEnvelope
 * runs replyObject first and hands its object to hasSuccessCode, so a code is looked for only in
 * bytes that parsed. The EnvelopeLog passed along changes which lines are written and how, not
 * whether a reply passes.
 */
#include "web/frame/Envelope.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>

namespace vorn::web {

namespace {

constexpr int successCode = 200;

// The line after the operation or the topic: the text with its value, if
// any, right behind it, as one piece.
void line(QDebug out, const EnvelopeLog& log, const QString& text)
{
    // Without this QDebug would put the QString in quotes and escape it.
    out.noquote();
    if (log.operation)
        out << "<" << log.operation << ">";
    // QDebug sets a blank after each streamed item, so topic and text are joined first:
    // "User_Login: " gives "User_Login: code: 200" with single blanks.
    out << QString::fromLatin1(log.topic ? log.topic : "") + text;
}

} // namespace

EnvelopeLog topicLog(const char* topic)
{
    EnvelopeLog log;
    log.topic = topic;
    log.quietJsonError = true;
    return log;
}

std::optional<QJsonObject> replyObject(const QByteArray& bytes, const EnvelopeLog& log)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        if (!log.quietJsonError)
            line(qWarning(), log, QStringLiteral("Json Error!"));
        return std::nullopt;
    }
    if (!document.isObject()) {
        line(qWarning(), log, QStringLiteral("json is not Object!"));
        return std::nullopt;
    }
    return document.object();
}

bool hasSuccessCode(const QJsonObject& reply, const EnvelopeLog& log)
{
    if (!reply.contains(QLatin1String("code"))) {
        line(qWarning(), log, QStringLiteral("Not contains code!"));
        return false;
    }
    // A code that is no number reads as 0 and so fails here, logged as "error code: 0".
    const int code = replyCode(reply);
    if (code != successCode) {
        const QString searchError = log.commaInSearchError ? QStringLiteral("Search error!, error code: %1")
                                                           : QStringLiteral("Search error! error code: %1");
        line(qWarning(), log, searchError.arg(code));
        if (reply.contains(QLatin1String("msg")))
            line(qWarning(), log, QStringLiteral("Error message: ") + reply.value(QLatin1String("msg")).toString());
        return false;
    }
    if (log.codeLine)
        line(qDebug(), log, QString::fromLatin1(log.codeLine) + QString::number(code));
    return true;
}

std::optional<QJsonObject> checkEnvelope(const QByteArray& bytes, const EnvelopeLog& log)
{
    std::optional<QJsonObject> reply = replyObject(bytes, log);
    if (reply && log.logObject)
        line(qDebug(), log,
             QStringLiteral("obj is ") + QString::fromUtf8(QJsonDocument(*reply).toJson(QJsonDocument::Compact)));
    if (reply && !hasSuccessCode(*reply, log))
        reply.reset();
    return reply;
}

int replyCode(const QJsonObject& reply)
{
    const QJsonValue code = reply.value(QLatin1String("code"));
    // QJsonValue::toInt gives 0 for a string, so text is converted on its own: " 200 " becomes
    // 200, "abc" 0.
    if (code.isString())
        return code.toString().trimmed().toInt();
    return code.toInt();
}

} // namespace vorn::web
