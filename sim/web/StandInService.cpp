/*
 * Answers each request under one lock: respond() records it, looks up its route, takes a matching
 * script and then either uses the scripted body or lets serve() check the token and dispatch. The
 * script's other settings are laid over the result in both cases. Tests reach scripts, records and
 * state through the remaining members, which take the same lock.
 */
#include "web/StandInService.h"

#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

namespace vorn::websim {

namespace {

const QString kLoginPath = QStringLiteral("/login");
// The record keeps the latest requests only, so that a long run stays small.
constexpr qsizetype kKeptRequests = 2000;

} // namespace

// The handlers keep references to m_state, so it is declared before m_routes and outlives the
// table.
StandInService::StandInService(const QString& fixtureFolder) : m_state(fixtureFolder)
{
    addServiceRoutes(m_routes, m_state);
}

bool StandInService::reset(QString* error)
{
    QMutexLocker lock(&m_mutex);
    m_state.tokens.clear();
    m_scripts.clear();
    m_received.clear();
    // On a failed load the tokens, scripts and records are already gone, but the accounts are not
    // loaded anew.
    if (!m_state.fixture.load(error))
        return false;
    m_state.accounts.load(m_state.fixture);
    return true;
}

ReplyPlan StandInService::respond(const HttpRequest& request)
{
    QMutexLocker lock(&m_mutex);
    m_received.append(request);
    if (m_received.size() > kKeptRequests)
        m_received.removeFirst();

    QStringList segments;
    bool wrongMethod = false;
    // Looked up before the script is taken because a script may name the route's pattern instead
    // of the path; dispatch() does its own lookup later.
    const Route* route = m_routes.find(request.method, request.path, &segments, &wrongMethod);
    const std::optional<ScriptedReply> script = takeScript(request, route);

    ReplyPlan plan;
    // generatedBytes wins when both are set. Neither branch calls serve(), so a scripted "/login"
    // issues no token.
    if (script && script->generatedBytes) {
        plan.response.contentType = script->contentType;
        plan.response.generatedBytes = *script->generatedBytes;
    } else if (script && script->body) {
        plan.response.contentType = script->contentType;
        plan.response.body = *script->body;
    } else {
        // Also taken with a script that sets no body, such as a mere delay: the request then has
        // its full effect on the state.
        plan.response = serve(request);
    }
    if (script) {
        if (script->status)
            plan.response.status = *script->status;
        for (const auto& [name, value] : script->headers)
            plan.response.headers.add(name, value);
        plan.response.closeDelimited = script->omitContentLength;
        plan.delayMs = script->delayMs;
        plan.sliceDelayMs = script->sliceDelayMs;
        plan.stallAfterHeaders = script->stallAfterHeaders;
        plan.drop = script->drop;
        // -1 stands for no cut, since 0 is a valid one: no byte of the body.
        plan.cutAfterBytes = script->cutAfterBytes.value_or(-1);
        plan.fullSpeed = script->fullSpeed;
        plan.chunked = script->chunked;
        plan.gzip = script->gzip;
        if (plan.gzip)
            plan.response.headers.add("Content-Encoding", "gzip");
    }
    if (m_accessLog)
        m_accessLog(QStringLiteral("%1 %2 -> %3")
                        .arg(QString::fromLatin1(request.method), request.path,
                             plan.drop ? QStringLiteral("dropped") : QString::number(plan.response.status)));
    return plan;
}

HttpResponse StandInService::serve(const HttpRequest& request)
{
    // Checked before the routes, so an unknown path without a valid token gives 401, not 404.
    if (request.path != kLoginPath && !m_state.tokens.isValid(request.headers.value("Authorization")))
        return failure(401, QStringLiteral("invalid token"));
    return m_routes.dispatch(request);
}

std::optional<ScriptedReply> StandInService::takeScript(const HttpRequest& request, const Route* route)
{
    // Backwards, so that the script added last wins. With no route, only a script naming the exact
    // path can match.
    for (qsizetype i = m_scripts.size() - 1; i >= 0; --i) {
        Script& script = m_scripts[i];
        if (!script.method.isEmpty() && script.method != request.method)
            continue;
        if (script.path != request.path && !(route && script.path == route->pattern))
            continue;
        // Copied first, as removeAt() destroys the entry. With times = 2 the first request leaves
        // 1 and the second reaches 0 and removes the script; -1 is never counted down.
        const ScriptedReply reply = script.reply;
        if (script.reply.times > 0 && --script.reply.times == 0)
            m_scripts.removeAt(i);
        return reply;
    }
    return std::nullopt;
}

void StandInService::script(const QByteArray& method, const QString& path, const ScriptedReply& reply)
{
    QMutexLocker lock(&m_mutex);
    m_scripts.append({method, path, reply});
}

void StandInService::clearScripts()
{
    QMutexLocker lock(&m_mutex);
    m_scripts.clear();
}

QList<HttpRequest> StandInService::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

void StandInService::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
}

QList<SentCode> StandInService::sentCodes() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.accounts.sent();
}

Fixture StandInService::fixture() const
{
    QMutexLocker lock(&m_mutex);
    return m_state.fixture;
}

void StandInService::withState(const std::function<void(ServiceState&)>& f)
{
    QMutexLocker lock(&m_mutex);
    // The mutex is not recursive: f must work on the state it is given and not call this object's
    // locking members, or it waits for itself.
    f(m_state);
}

void StandInService::setAccessLog(std::function<void(const QString&)> log)
{
    QMutexLocker lock(&m_mutex);
    m_accessLog = std::move(log);
}

} // namespace vorn::websim
