#include "scm/ScmClient.h"

#include "scm/LineSocket.h"
#include "scm/ScmEndpoint.h"
#include "scm/ScmProtocol.h"
#include "scm/ScmTiming.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceJson.h"
#include "timing/Timing.h"

#include <QJsonArray>

namespace vorn::scm {

namespace {

QJsonObject request(const char* op, const QString& name = {})
{
    QJsonObject r{{"op", QLatin1String(op)}};
    if (!name.isNull())
        r.insert("name", name);
    return r;
}

QString accessName(Access access)
{
    return access == Access::All ? QStringLiteral("all") : QStringLiteral("query");
}

} // namespace

quint32 ScmClient::call(const QJsonObject& message, int managerWaitMs, QJsonObject* reply)
{
    LineSocket socket;
    if (!socket.connectTo(scmSocketPath()))
        return RPC_S_SERVER_UNAVAILABLE;
    if (!socket.write(protocol::encode(message)))
        return RPC_S_SERVER_UNAVAILABLE;
    QByteArray line;
    const int waitMs = vorn::timing::scaled(managerWaitMs + timing::replyMarginMs);
    switch (socket.readLine(&line, waitMs, protocol::maxLineBytes)) {
    case LineSocket::ReadResult::TimedOut: return ERROR_TIMEOUT;
    case LineSocket::ReadResult::Closed: return RPC_S_SERVER_UNAVAILABLE;
    case LineSocket::ReadResult::Line: break;
    }
    *reply = protocol::decode(line);
    if (!reply->contains("error"))
        return RPC_S_SERVER_UNAVAILABLE;
    return uintValue(*reply, "error", RPC_S_SERVER_UNAVAILABLE);
}

quint32 ScmClient::callWithStatus(const QJsonObject& message, ServiceStatus* status)
{
    QJsonObject reply;
    const quint32 error = call(message, timing::controlTimeoutMs, &reply);
    if (status && reply.contains("status"))
        *status = statusFromJson(reply.value("status").toObject());
    return error;
}

quint32 ScmClient::openManager(Access access)
{
    QJsonObject r = request(protocol::openManager);
    r.insert("access", accessName(access));
    QJsonObject reply;
    return call(r, 0, &reply);
}

quint32 ScmClient::openService(const QString& name, Access access)
{
    QJsonObject r = request(protocol::openService, name);
    r.insert("access", accessName(access));
    QJsonObject reply;
    return call(r, 0, &reply);
}

quint32 ScmClient::createService(const ServiceConfig& config)
{
    QJsonObject r = request(protocol::create);
    r.insert("config", toJson(config));
    QJsonObject reply;
    return call(r, 0, &reply);
}

quint32 ScmClient::deleteService(const QString& name)
{
    QJsonObject reply;
    return call(request(protocol::remove, name), 0, &reply);
}

quint32 ScmClient::queryServiceStatus(const QString& name, ServiceStatus* status)
{
    QJsonObject reply;
    const quint32 error = call(request(protocol::queryStatus, name), 0, &reply);
    if (!error && status)
        *status = statusFromJson(reply.value("status").toObject());
    return error;
}

quint32 ScmClient::queryServiceConfig(const QString& name, ServiceConfig* config)
{
    QJsonObject reply;
    const quint32 error = call(request(protocol::queryConfig, name), 0, &reply);
    if (!error && config)
        *config = configFromJson(reply.value("config").toObject());
    return error;
}

quint32 ScmClient::queryServiceDescription(const QString& name, QString* description)
{
    QJsonObject reply;
    const quint32 error = call(request(protocol::queryDescription, name), 0, &reply);
    if (!error && description)
        *description = reply.value("description").toString();
    return error;
}

quint32 ScmClient::changeServiceDescription(const QString& name, const QString& description)
{
    QJsonObject r = request(protocol::changeDescription, name);
    r.insert("description", description);
    QJsonObject reply;
    return call(r, 0, &reply);
}

quint32 ScmClient::queryFailureActions(const QString& name, FailureActions* actions)
{
    QJsonObject reply;
    const quint32 error = call(request(protocol::queryFailureActions, name), 0, &reply);
    if (!error && actions)
        *actions = failureActionsFromJson(reply.value("failureActions").toObject());
    return error;
}

quint32 ScmClient::changeFailureActions(const QString& name, const FailureActions& actions)
{
    QJsonObject r = request(protocol::changeFailureActions, name);
    r.insert("failureActions", toJson(actions));
    QJsonObject reply;
    return call(r, 0, &reply);
}

quint32 ScmClient::startService(const QString& name, const QStringList& arguments)
{
    QJsonObject r = request(protocol::start, name);
    r.insert("arguments", QJsonArray::fromStringList(arguments));
    QJsonObject reply;
    return call(r, timing::startTimeoutMs, &reply);
}

quint32 ScmClient::controlService(const QString& name, quint32 control, ServiceStatus* status)
{
    QJsonObject r = request(protocol::control, name);
    r.insert("control", double(control));
    return callWithStatus(r, status);
}

quint32 ScmClient::notifyShutdown(const QString& name, ServiceStatus* status)
{
    return callWithStatus(request(protocol::shutdown, name), status);
}

quint32 ScmClient::notifyPowerEvent(const QString& name, quint32 eventType, ServiceStatus* status)
{
    QJsonObject r = request(protocol::power, name);
    r.insert("eventType", double(eventType));
    return callWithStatus(r, status);
}

} // namespace vorn::scm
