#pragma once
// Fills the route table with every path of the service, one family of paths
// per file, and the adders those files share.

#include "web/RouteTable.h"
#include "web/ServiceState.h"

#include <QJsonObject>

namespace vorn::websim {

void addServiceRoutes(RouteTable& routes, ServiceState& state);

void addLoginRoute(RouteTable& routes, ServiceState& state);
void addUpgradeRoutes(RouteTable& routes, ServiceState& state);
void addAccountRoutes(RouteTable& routes, ServiceState& state);
void addVerificationRoutes(RouteTable& routes, ServiceState& state);
void addInfoRoutes(RouteTable& routes, ServiceState& state);
void addBackgroundRoutes(RouteTable& routes, ServiceState& state);
void addReportRoutes(RouteTable& routes, ServiceState& state);

using ObjectHandler = HttpResponse (*)(ServiceState&, const QJsonObject&);
using RequestHandler = HttpResponse (*)(ServiceState&, const HttpRequest&);

// A POST whose body is a JSON object.
void addJsonRoute(RouteTable& routes, ServiceState& state, const char* path, ObjectHandler handler);
// A POST whose form's "data" field holds the JSON object.
void addFormRoute(RouteTable& routes, ServiceState& state, const char* path, ObjectHandler handler);
// A POST whose handler reads the request itself (multipart bodies, headers).
void addRequestRoute(RouteTable& routes, ServiceState& state, const char* path, RequestHandler handler);

} // namespace vorn::websim
