// The installation can force the network state (tests, scripts/run); the
// system's state is the reachability that the system reports, else the
// interfaces that are up and running with an address.

#include "network/NetworkState.h"
#include "network/SystemNetworkState.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkStateTest, ForcedBySetting)
{
    // This program runs with network_state="disconnected, connected": the
    // questions take the list in turn, the last answer repeats.
    for (const std::optional<bool> expected : {false, true, true})
        EXPECT_EQ(vorn::network::networkState().isConnected(), expected);
}

using vorn::network::SystemNetworkState;

TEST(NetworkStateTest, ReachabilityAsConnected)
{
    using Reachability = QNetworkInformation::Reachability;
    const std::pair<Reachability, std::optional<bool>> cases[]{
        {Reachability::Disconnected, false}, {Reachability::Local, true},         {Reachability::Site, true},
        {Reachability::Online, true},        {Reachability::Unknown, std::nullopt},
    };
    for (const auto& [reachability, connected] : cases)
        EXPECT_EQ(SystemNetworkState::connectedFor(reachability), connected) << int(reachability);
}

TEST(NetworkStateTest, InterfacesThatCount)
{
    using Interface = QNetworkInterface;
    const Interface::InterfaceFlags live = Interface::IsUp | Interface::IsRunning;
    const SystemNetworkState::InterfaceState running{live, true};
    const struct {
        const char* what;
        QList<SystemNetworkState::InterfaceState> interfaces;
        bool connected;
    } cases[]{
        {"none", {}, false},
        {"one running with an address", {running}, true},
        {"loopback only", {{live | Interface::IsLoopBack, true}}, false},
        {"up, not running", {{Interface::IsUp, true}}, false},
        {"running, not up", {{Interface::IsRunning, true}}, false},
        {"running without an address", {{live, false}}, false},
        {"loopback beside a running one", {{live | Interface::IsLoopBack, true}, running}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemNetworkState::anyRunning(c.interfaces), c.connected) << c.what;
}

} // namespace
