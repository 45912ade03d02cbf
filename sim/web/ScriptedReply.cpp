/*
 * Builds scripted replies that set the body alone; the other fields keep their defaults, so times
 * stays at -1.
 */
#include "web/ScriptedReply.h"

#include "web/ServiceReplies.h"

namespace vorn::websim {

ScriptedReply ScriptedReply::envelope(int code, const QString& msg, const QJsonObject& data)
{
    return raw(envelopeBytes(code, msg, data));
}

ScriptedReply ScriptedReply::raw(const QByteArray& body)
{
    ScriptedReply reply;
    reply.body = body;
    return reply;
}

} // namespace vorn::websim
