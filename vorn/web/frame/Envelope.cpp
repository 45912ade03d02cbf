#include "web/frame/Envelope.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>

namespace vorn::web {

namespace {

constexpr int successCode = 200;

QDebug withTopic(QDebug line, const EnvelopeLog& log)
{
    line.noquote();
    if (log.operation)
        line << "<" << log.operation << ">";
    return line;
}

QDebug warning(const EnvelopeLog& log)
{
    return withTopic(qWarning(), log);
}

} // namespace

std::optional<QJsonObject> replyObject(const QByteArray& bytes, const EnvelopeLog& log)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        if (!log.quietJsonError)
            warning(log) << "Json Error!";
        return std::nullopt;
    }
    if (!document.isObject()) {
        warning(log) << "json is not Object!";
        return std::nullopt;
    }
    return document.object();
}

bool hasSuccessCode(const QJsonObject& reply, const EnvelopeLog& log)
{
    if (!reply.contains(QLatin1String("code"))) {
        warning(log) << "Not contains code!";
        return false;
    }
    const int code = replyCode(reply);
    if (code != successCode) {
        warning(log) << QStringLiteral("Search error!, error code: %1").arg(code);
        if (reply.contains(QLatin1String("msg")))
            warning(log) << "Error message: " << reply.value(QLatin1String("msg")).toString();
        return false;
    }
    withTopic(qDebug(), log) << "code: " << code;
    return true;
}

std::optional<QJsonObject> checkEnvelope(const QByteArray& bytes, const EnvelopeLog& log)
{
    std::optional<QJsonObject> reply = replyObject(bytes, log);
    if (reply && !hasSuccessCode(*reply, log))
        reply.reset();
    return reply;
}

int replyCode(const QJsonObject& reply)
{
    const QJsonValue code = reply.value(QLatin1String("code"));
    if (code.isString())
        return code.toString().trimmed().toInt();
    return code.toInt();
}

} // namespace vorn::web
