#pragma once
// Everything the service's routes read and change, guarded by the service's
// one lock while a request is handled.

#include "web/AccountStore.h"
#include "web/Fixture.h"
#include "web/ServiceTokens.h"

namespace vorn::websim {

struct ServiceState {
    explicit ServiceState(const QString& fixtureFolder) : fixture(fixtureFolder) {}

    Fixture fixture;
    ServiceTokens tokens;
    AccountStore accounts;
};

} // namespace vorn::websim
