/*
 * Picks the handler for a request by trying the routes in the order they were added. dispatch()
 * calls find(), which tests each pattern with matches(); the texts found at the "{" segments then
 * go to the handler. When nothing fits, the flag set by find() decides between 405 and 404.
 */
#include "web/RouteTable.h"

#include "web/ServiceReplies.h"

namespace vorn::websim {

namespace {

bool matches(const QString& pattern, const QString& path, QStringList* segments)
{
    // Empty parts count: "/login" splits into two parts and "/login/" into three, so a trailing
    // slash does not match.
    const QStringList want = pattern.split(QLatin1Char('/'));
    const QStringList have = path.split(QLatin1Char('/'));
    if (want.size() != have.size())
        return false;
    QStringList found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want[i].startsWith(QLatin1Char('{'))) {
            if (have[i].isEmpty())
                return false;
            found.append(have[i]);
        } else if (want[i] != have[i]) {
            return false;
        }
    }
    *segments = found;
    return true;
}

} // namespace

void RouteTable::add(const QByteArray& method, const QString& pattern, RouteHandler handler)
{
    m_routes.append({method, pattern, std::move(handler)});
}

const Route* RouteTable::find(const QByteArray& method, const QString& path, QStringList* segments,
                              bool* wrongMethod) const
{
    *wrongMethod = false;
    for (const Route& route : m_routes) {
        QStringList found;
        if (!matches(route.pattern, path, &found))
            continue;
        // The search goes on, since a later route may have the same path under the right method.
        // wrongMethod can thus be true beside a found route and tells something only with nullptr.
        if (route.method != method) {
            *wrongMethod = true;
            continue;
        }
        *segments = found;
        // Points into m_routes, so a later add() may invalidate it.
        return &route;
    }
    return nullptr;
}

HttpResponse RouteTable::dispatch(const HttpRequest& request) const
{
    QStringList segments;
    bool wrongMethod = false;
    if (const Route* route = find(request.method, request.path, &segments, &wrongMethod))
        return route->handler(request, segments);
    return wrongMethod ? failure(405, QStringLiteral("method not allowed"))
                       : failure(404, QStringLiteral("no such path"));
}

} // namespace vorn::websim
