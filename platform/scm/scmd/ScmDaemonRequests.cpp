// scmd's answers to the requests on its socket.
#include "ScmDaemon.h"

#include "ClientConnection.h"
#include "scm/ScmProtocol.h"
#include "scm/ServiceErrors.h"
#include "scm/ServiceJson.h"

#include <QJsonArray>
#include <QPointer>

namespace vorn::scm {

namespace {

// A missing or different value counts as a request that needs no administrator.
bool wantsAllAccess(const QJsonObject& request)
{
    return request.value("access").toString() == QLatin1String("all");
}

} // namespace

void ScmDaemon::onRequest(ClientConnection* c, const QJsonObject& request)
{
    using Handler = void (ScmDaemon::*)(ClientConnection*, const QJsonObject&);
    // Built once, on the first request. Every handler sees to its own reply and its own check of
    // rights.
    static const QHash<QString, Handler> handlers{
        {QLatin1String(protocol::openManager), &ScmDaemon::openManagerRequest},
        {QLatin1String(protocol::openService), &ScmDaemon::openServiceRequest},
        {QLatin1String(protocol::create), &ScmDaemon::createRequest},
        {QLatin1String(protocol::remove), &ScmDaemon::deleteRequest},
        {QLatin1String(protocol::queryStatus), &ScmDaemon::queryStatusRequest},
        {QLatin1String(protocol::queryConfig), &ScmDaemon::queryConfigRequest},
        {QLatin1String(protocol::queryDescription), &ScmDaemon::queryDescriptionRequest},
        {QLatin1String(protocol::changeDescription), &ScmDaemon::changeDescriptionRequest},
        {QLatin1String(protocol::queryFailureActions), &ScmDaemon::queryFailureActionsRequest},
        {QLatin1String(protocol::changeFailureActions), &ScmDaemon::changeFailureActionsRequest},
        {QLatin1String(protocol::start), &ScmDaemon::startRequest},
        {QLatin1String(protocol::control), &ScmDaemon::controlRequest},
        {QLatin1String(protocol::shutdown), &ScmDaemon::shutdownRequest},
        {QLatin1String(protocol::power), &ScmDaemon::powerRequest},
        {QLatin1String(protocol::dispatch), &ScmDaemon::dispatchRequest},
    };
    // A missing, non-string or unknown "op" yields a null handler and is answered as an invalid
    // parameter.
    const Handler handler = handlers.value(request.value("op").toString());
    if (handler)
        (this->*handler)(c, request);
    else
        reply(c, ERROR_INVALID_PARAMETER);
}

void ScmDaemon::reply(ClientConnection* c, quint32 error, QJsonObject fields)
{
    // JSON numbers are doubles, which hold every 32-bit error code exactly.
    fields.insert("error", double(error));
    c->send(fields);
}

void ScmDaemon::replyWithStatus(ClientConnection* c, quint32 error, const QString& name)
{
    // A service marked for deletion may be gone once its handler returned.
    const ServiceRecord* record = m_database.find(name);
    // Without a record the default status is sent, so the caller gets a "status" field in either
    // case.
    ServiceStatus stopped;
    reply(c, error, {{"status", toJson(record ? record->status : stopped)}});
}

// On false the refusal has already been sent, so callers just return; another reply would put a
// second line on the connection for one request.
bool ScmDaemon::isAdministrator(ClientConnection* c)
{
    if (c->isAdministrator())
        return true;
    reply(c, ERROR_ACCESS_DENIED);
    return false;
}

// A name that is missing or not a string reads as empty, so it is answered as invalid and not as
// unknown.
ServiceRecord* ScmDaemon::recordFor(ClientConnection* c, const QJsonObject& request)
{
    const QString name = request.value("name").toString();
    ServiceRecord* record = name.isEmpty() ? nullptr : m_database.find(name);
    if (!record)
        reply(c, name.isEmpty() ? ERROR_INVALID_NAME : ERROR_SERVICE_DOES_NOT_EXIST);
    return record;
}

// Existence, rights and the deletion mark are tested in this order, and the first that fails sends
// the one reply.
ServiceRecord* ScmDaemon::writableRecordFor(ClientConnection* c, const QJsonObject& request)
{
    ServiceRecord* record = recordFor(c, request);
    if (!record || !isAdministrator(c))
        return nullptr;
    if (record->markedForDelete) {
        reply(c, ERROR_SERVICE_MARKED_FOR_DELETE);
        return nullptr;
    }
    return record;
}

// Opening keeps no handle and grants nothing for later: requests that change something check the
// peer again. If the test fails, isAdministrator has already answered.
void ScmDaemon::openManagerRequest(ClientConnection* c, const QJsonObject& request)
{
    if (!wantsAllAccess(request) || isAdministrator(c))
        reply(c, NO_ERROR);
}

void ScmDaemon::openServiceRequest(ClientConnection* c, const QJsonObject& request)
{
    if (recordFor(c, request) && (!wantsAllAccess(request) || isAdministrator(c)))
        reply(c, NO_ERROR);
}

void ScmDaemon::createRequest(ClientConnection* c, const QJsonObject& request)
{
    if (!isAdministrator(c))
        return;
    // Copied before create changes anything, since this is what keepChange puts back when the file
    // cannot be written.
    ServiceDatabase before = m_database;
    quint32 error = m_database.create(configFromJson(request.value("config").toObject()));
    if (!error)
        error = keepChange(std::move(before));
    reply(c, error);
}

void ScmDaemon::deleteRequest(ClientConnection* c, const QJsonObject& request)
{
    // recordFor is used and not writableRecordFor, so a service already marked for deletion
    // reaches remove, which gives the answer.
    ServiceRecord* record = recordFor(c, request);
    if (!record || !isAdministrator(c))
        return;
    // A copy, because remove may take the record away together with its name.
    const QString name = record->config.serviceName;
    // Either sign counts as running: a process can outlive the report that its service stopped.
    // remove is told, and a service left with a mark is taken out by onProcessEnded when its
    // process ends.
    const bool running = runtimeOf(name) || record->status.currentState != SERVICE_STOPPED;
    ServiceDatabase before = m_database;
    quint32 error = m_database.remove(name, running);
    if (!error)
        error = keepChange(std::move(before));
    reply(c, error);
}

void ScmDaemon::queryStatusRequest(ClientConnection* c, const QJsonObject& request)
{
    if (const ServiceRecord* record = recordFor(c, request))
        reply(c, NO_ERROR, {{"status", toJson(record->status)}});
}

void ScmDaemon::queryConfigRequest(ClientConnection* c, const QJsonObject& request)
{
    if (const ServiceRecord* record = recordFor(c, request))
        reply(c, NO_ERROR, {{"config", toJson(record->config)}});
}

void ScmDaemon::queryDescriptionRequest(ClientConnection* c, const QJsonObject& request)
{
    if (const ServiceRecord* record = recordFor(c, request))
        reply(c, NO_ERROR, {{"description", record->description}});
}

void ScmDaemon::changeRecord(ClientConnection* c, const QJsonObject& request,
                             const std::function<void(ServiceRecord&)>& change)
{
    // The pointer is only tested here, and the checks have answered if it is null.
    if (!writableRecordFor(c, request))
        return;
    ServiceDatabase before = m_database;
    // Found again after the copy: the copy shares the records until one of them is changed.
    change(*m_database.find(request.value("name").toString()));
    reply(c, keepChange(std::move(before)));
}

void ScmDaemon::changeDescriptionRequest(ClientConnection* c, const QJsonObject& request)
{
    // A missing description reads as empty and so clears the old one.
    changeRecord(c, request, [&](ServiceRecord& r) { r.description = request.value("description").toString(); });
}

void ScmDaemon::queryFailureActionsRequest(ClientConnection* c, const QJsonObject& request)
{
    if (const ServiceRecord* record = recordFor(c, request))
        reply(c, NO_ERROR, {{"failureActions", toJson(record->failureActions)}});
}

void ScmDaemon::changeFailureActionsRequest(ClientConnection* c, const QJsonObject& request)
{
    changeRecord(c, request, [&](ServiceRecord& r) {
        // The new actions replace the old ones as a whole; nothing is merged.
        r.failureActions = failureActionsFromJson(request.value("failureActions").toObject());
    });
}

void ScmDaemon::startRequest(ClientConnection* c, const QJsonObject& request)
{
    ServiceRecord* record = recordFor(c, request);
    if (!record || !isAdministrator(c))
        return;
    QStringList arguments;
    // An element that is not a string becomes an empty argument, so the ones after it keep their
    // positions.
    for (const QJsonValue& v : request.value("arguments").toArray())
        arguments.append(v.toString());
    // The start may finish long after this returns, and the caller may have hung up by then. The
    // guarded pointer turns null, and the result is dropped.
    const QPointer<ClientConnection> caller(c);
    startService(*record, arguments, [this, caller](quint32 error) {
        if (caller)
            reply(caller, error);
    });
}

void ScmDaemon::controlRequest(ClientConnection* c, const QJsonObject& request)
{
    // Marked as coming from a caller, unlike shutdown and power events, so that checkControl can
    // tell them apart.
    if (ServiceRecord* record = recordFor(c, request))
        deliver(c, *record, uintValue(request, "control"), 0, ControlSource::Caller);
}

void ScmDaemon::shutdownRequest(ClientConnection* c, const QJsonObject& request)
{
    ServiceRecord* record = recordFor(c, request);
    if (!record)
        return;
    // The control follows from what the service accepts at this moment. Zero means that it takes
    // no shutdown control, and the caller gets an error along with the current status.
    const quint32 control = shutdownControlFor(record->status.controlsAccepted);
    if (control)
        deliver(c, *record, control, 0, ControlSource::System);
    else
        replyWithStatus(c, ERROR_INVALID_SERVICE_CONTROL, record->config.serviceName);
}

void ScmDaemon::powerRequest(ClientConnection* c, const QJsonObject& request)
{
    // Judged by checkControl as the system's own control, yet deliver still demands an
    // administrator on the connection.
    if (ServiceRecord* record = recordFor(c, request))
        deliver(c, *record, SERVICE_CONTROL_POWEREVENT, uintValue(request, "eventType"),
                ControlSource::System);
}

void ScmDaemon::deliver(ClientConnection* c, ServiceRecord& record, quint32 control,
                        quint32 eventType, ControlSource source)
{
    // Interrogating changes nothing, so every user may do it, as with the status query.
    if (control != SERVICE_CONTROL_INTERROGATE && !isAdministrator(c))
        return;
    const QString name = record.config.serviceName;
    quint32 error = checkControl(control, source, record.status);
    ServiceRuntime* runtime = runtimeOf(name);
    // A process that has been started but has not yet sent its dispatch request has no connection
    // to carry the control. An error from checkControl is kept and goes first.
    if (!error && (!runtime || !runtime->isAttached()))
        error = ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
    if (error)
        return replyWithStatus(c, error, name);
    const QPointer<ClientConnection> caller(c);
    // Runs when the runtime has a result. The status is looked up by name at that point, so the
    // reply shows the state after the control and not the one before it.
    runtime->control(control, eventType, [this, caller, name](quint32 result) {
        if (caller)
            replyWithStatus(caller, result, name);
    });
}

void ScmDaemon::dispatchRequest(ClientConnection* c, const QJsonObject& request)
{
    const QString token = request.value("token").toString();
    for (ServiceRuntime* runtime : std::as_const(m_runtimes)) {
        // The token is put to each runtime together with the process id of the peer, so knowing
        // the token is not all that is asked for.
        if (runtime->isOwnDispatcher(token, c->peerProcessId())) {
            // From now on the connection is the service's: its lines go to the runtime.
            c->disconnect(this);
            // Sent before attach, so the service's process reads this answer ahead of any control
            // the runtime sends on the same connection.
            reply(c, NO_ERROR);
            runtime->attach(c);
            return;
        }
    }
    reply(c, ERROR_FAILED_SERVICE_CONTROLLER_CONNECT);
    // A peer that no runtime recognises is not kept for further requests.
    c->close();
}

} // namespace vorn::scm
