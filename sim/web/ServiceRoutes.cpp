/*
 * Registers each family of routes on one table and wraps plain handler functions as POST routes.
 * The three adders differ in what the handler receives: the body parsed as JSON, the object from
 * the form's "data" field, or the request itself.
 */
#include "web/ServiceRoutes.h"

#include "web/RequestBodies.h"

namespace vorn::websim {

void addServiceRoutes(RouteTable& routes, ServiceState& state)
{
    addLoginRoute(routes, state);
    addUpgradeRoutes(routes, state);
    addAccountRoutes(routes, state);
    addVerificationRoutes(routes, state);
    addInfoRoutes(routes, state);
    addBackgroundRoutes(routes, state);
    addReportRoutes(routes, state);
}

void addJsonRoute(RouteTable& routes, ServiceState& state, const char* path, ObjectHandler handler)
{
    // The state is held by reference and must outlive the table. A body that is no JSON object
    // reaches the handler as an empty one.
    routes.add("POST", QLatin1String(path), [&state, handler](const HttpRequest& request, const QStringList&) {
        return handler(state, jsonObject(request.body));
    });
}

void addFormRoute(RouteTable& routes, ServiceState& state, const char* path, ObjectHandler handler)
{
    routes.add("POST", QLatin1String(path), [&state, handler](const HttpRequest& request, const QStringList&) {
        return handler(state, formDataObject(request.body));
    });
}

void addRequestRoute(RouteTable& routes, ServiceState& state, const char* path, RequestHandler handler)
{
    routes.add("POST", QLatin1String(path), [&state, handler](const HttpRequest& request, const QStringList&) {
        return handler(state, request);
    });
}

} // namespace vorn::websim
