// The installation can force the network state (tests, scripts/run); the
// system's own state always answers.

#include "network/NetworkState.h"
#include "network/SystemNetworkState.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkStateTest, ForcedBySetting)
{
    // This program runs with network_state=disconnected.
    EXPECT_EQ(vorn::network::networkState().isConnected(), std::optional<bool>(false));
    EXPECT_TRUE(vorn::network::SystemNetworkState().isConnected().has_value());
}

} // namespace
