// "/login": the service account's form in, a service token out.
#include "web/RequestBodies.h"
#include "web/ServiceReplies.h"
#include "web/ServiceRoutes.h"

namespace vorn::websim {

// The state is captured by reference and must outlive the route.
void addLoginRoute(RouteTable& routes, ServiceState& state)
{
    routes.add("POST", QStringLiteral("/login"), [&state](const HttpRequest& request, const QStringList&) {
        const QMap<QString, QString> form = decodeForm(request.body);
        const QString name = state.fixture.serviceAccountName();
        // An empty name is ruled out first, since a form without "username" yields an empty text
        // that would equal it; with no account name in the fixture every login gets 401.
        if (name.isEmpty() || form.value(QStringLiteral("username")) != name
            || form.value(QStringLiteral("password")) != state.fixture.serviceAccountPassword())
            return envelope(401, QStringLiteral("wrong user name or password"));
        return success({{"Authorization", QString::fromLatin1(state.tokens.issue())}});
    });
}

} // namespace vorn::websim
