#pragma once
// The service's paths: a method and a pattern whose "{name}" segments match
// one path segment each, handed to the handler in order.

#include "web/HttpMessage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorn::websim {

using RouteHandler = std::function<HttpResponse(const HttpRequest&, const QStringList& segments)>;

struct Route {
    QByteArray method;
    QString pattern;
    RouteHandler handler;
};

class RouteTable {
public:
    void add(const QByteArray& method, const QString& pattern, RouteHandler handler);

    // The route for the request's path, with the matched segments; nullptr
    // when none. wrongMethod tells that the path exists under another method.
    const Route* find(const QByteArray& method, const QString& path, QStringList* segments,
                      bool* wrongMethod) const;

    // The handler's reply, or an envelope with 404 (no such path) or 405
    // (the path under another method).
    HttpResponse dispatch(const HttpRequest& request) const;

private:
    QList<Route> m_routes;
};

} // namespace vorn::websim
