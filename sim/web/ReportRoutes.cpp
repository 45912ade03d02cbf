// What the PC reports: feedback, activation and its location, and the
// warranty it asks for (the host entry's "warranty" in "products.json").
// Reports are kept only in the record of received requests.
#include "web/ProductCatalogue.h"
#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

namespace vorn::websim {

void addReportRoutes(RouteTable& routes, ServiceState& state)
{
    addJsonRoute(routes, state, "/feedback/add", [](ServiceState&, const QJsonObject& body) {
        return textOf(body, "content").trimmed().isEmpty() ? refusal(QStringLiteral("no content")) : success();
    });
    // A PC whose serial number cannot be read (no right to the firmware
    // tables) still reports what it has.
    addJsonRoute(routes, state, "/host/activate", [](ServiceState&, const QJsonObject&) { return success(); });
    addJsonRoute(routes, state, "/app/info/host/update", [](ServiceState&, const QJsonObject&) { return success(); });
    addJsonRoute(routes, state, "/host/warranty/time/search", [](ServiceState& s, const QJsonObject& body) {
        const QJsonObject warranty = ProductCatalogue(s.fixture, {})
                                         .host(textOf(body, "productModel"))
                                         .value(QStringLiteral("warranty"))
                                         .toObject();
        return warranty.isEmpty() ? refusal(QStringLiteral("no warranty for this PC")) : success(warranty);
    });
}

} // namespace vorn::websim
