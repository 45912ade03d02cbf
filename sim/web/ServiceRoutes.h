#pragma once
// Fills the route table with every path of the service, one family of paths
// per file.

#include "web/RouteTable.h"
#include "web/ServiceState.h"

namespace vorn::websim {

void addLoginRoute(RouteTable& routes, ServiceState& state);
void addUpgradeRoutes(RouteTable& routes, ServiceState& state);

inline void addServiceRoutes(RouteTable& routes, ServiceState& state)
{
    addLoginRoute(routes, state);
    addUpgradeRoutes(routes, state);
}

} // namespace vorn::websim
