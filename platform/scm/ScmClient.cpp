/*
 * Turns each service manager call into one JSON request over a new socket connection, and its
 * reply into an error code and, for some calls, a value. The methods build the message with
 * request and pass it to call, query or control, which differ in how long they wait and when they
 * fill the caller's output. No state is kept between calls. A lost connection, a timeout and an
 * error in the reply all come back as the returned code.
 */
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
    // A null name leaves the key out, as for openManager and createService; an empty name that is
    // not null is still sent.
    if (!name.isNull())
        r.insert("name", name);
    return r;
}

QJsonObject request(const char* op, const QString& name, const char* key, const QJsonValue& value)
{
    QJsonObject r = request(op, name);
    r.insert(QLatin1String(key), value);
    return r;
}

QString accessName(Access access)
{
    return access == Access::All ? QStringLiteral("all") : QStringLiteral("query");
}

// Sends one request and waits for its reply at most the manager's own limit
// (managerWaitMs, unscaled) plus a margin.
quint32 call(const QJsonObject& message, int managerWaitMs, QJsonObject* reply)
{
    LineSocket socket;
    if (!socket.connectTo(scmSocketPath()) || !socket.write(protocol::encode(message)))
        return RPC_S_SERVER_UNAVAILABLE;
    QByteArray line;
    // vorn:: is needed, since timing alone means vorn::scm::timing here. Only the manager's limit
    // is scaled: 30000 ms at an unchanged scale gives 35000 in all, which leaves the manager time
    // to answer after its own limit has passed.
    const int waitMs = vorn::timing::scaled(managerWaitMs) + timing::replyMarginMs;
    switch (socket.readLine(&line, waitMs, protocol::maxLineBytes)) {
    // A timeout does not tell whether the manager carried out the request.
    case LineSocket::ReadResult::TimedOut: return ERROR_TIMEOUT;
    case LineSocket::ReadResult::Closed: return RPC_S_SERVER_UNAVAILABLE;
    case LineSocket::ReadResult::Line: break;
    }
    *reply = protocol::decode(line);
    // A line that is not a JSON object decodes to an empty one, so it takes the fallback and
    // counts as an unavailable server.
    return uintValue(*reply, "error", RPC_S_SERVER_UNAVAILABLE);
}

quint32 call(const QJsonObject& message, int managerWaitMs = 0)
{
    QJsonObject reply;
    return call(message, managerWaitMs, &reply);
}

// A request whose reply carries a value under key.
template <typename T, typename Parse>
quint32 query(const QJsonObject& message, const char* key, T* value, Parse parse)
{
    QJsonObject reply;
    const quint32 error = call(message, 0, &reply);
    // On failure the caller's value stays as it was; value may be null.
    if (!error && value)
        *value = parse(reply.value(QLatin1String(key)));
    return error;
}

// A control, whose reply carries the service's status also when it failed.
quint32 control(const QJsonObject& message, ServiceStatus* status)
{
    QJsonObject reply;
    const quint32 error = call(message, timing::controlTimeoutMs, &reply);
    // Without a connection or a reply the object stays empty and status is left untouched.
    if (status && reply.contains("status"))
        *status = statusFromJson(reply.value("status").toObject());
    return error;
}

ServiceStatus statusOf(const QJsonValue& v)
{
    return statusFromJson(v.toObject());
}

ServiceConfig configOf(const QJsonValue& v)
{
    return configFromJson(v.toObject());
}

FailureActions failureActionsOf(const QJsonValue& v)
{
    return failureActionsFromJson(v.toObject());
}

QString textOf(const QJsonValue& v)
{
    return v.toString();
}

} // namespace

quint32 ScmClient::openManager(Access access)
{
    return call(request(protocol::openManager, {}, "access", accessName(access)));
}

quint32 ScmClient::openService(const QString& name, Access access)
{
    return call(request(protocol::openService, name, "access", accessName(access)));
}

quint32 ScmClient::createService(const ServiceConfig& config)
{
    // The service's name travels inside config only.
    return call(request(protocol::create, {}, "config", toJson(config)));
}

quint32 ScmClient::deleteService(const QString& name)
{
    return call(request(protocol::remove, name));
}

quint32 ScmClient::queryServiceStatus(const QString& name, ServiceStatus* status)
{
    return query(request(protocol::queryStatus, name), "status", status, statusOf);
}

quint32 ScmClient::queryServiceConfig(const QString& name, ServiceConfig* config)
{
    return query(request(protocol::queryConfig, name), "config", config, configOf);
}

quint32 ScmClient::queryServiceDescription(const QString& name, QString* description)
{
    return query(request(protocol::queryDescription, name), "description", description, textOf);
}

quint32 ScmClient::changeServiceDescription(const QString& name, const QString& description)
{
    return call(request(protocol::changeDescription, name, "description", description));
}

quint32 ScmClient::queryFailureActions(const QString& name, FailureActions* actions)
{
    return query(request(protocol::queryFailureActions, name), "failureActions", actions, failureActionsOf);
}

quint32 ScmClient::changeFailureActions(const QString& name, const FailureActions& actions)
{
    return call(request(protocol::changeFailureActions, name, "failureActions", toJson(actions)));
}

quint32 ScmClient::startService(const QString& name, const QStringList& arguments)
{
    // A start gets the manager's start limit of 30000 ms on top of the margin, since the service's
    // process must first connect and report that it runs.
    return call(request(protocol::start, name, "arguments", QJsonArray::fromStringList(arguments)),
                timing::startTimeoutMs);
}

quint32 ScmClient::controlService(const QString& name, quint32 code, ServiceStatus* status)
{
    // QJsonValue has no unsigned constructor; a double holds each 32-bit value exactly, also those
    // above 2147483647.
    return control(request(protocol::control, name, "control", double(code)), status);
}

quint32 ScmClient::notifyShutdown(const QString& name, ServiceStatus* status)
{
    return control(request(protocol::shutdown, name), status);
}

quint32 ScmClient::notifyPowerEvent(const QString& name, quint32 eventType, ServiceStatus* status)
{
    return control(request(protocol::power, name, "eventType", double(eventType)), status);
}

} // namespace vorn::scm
