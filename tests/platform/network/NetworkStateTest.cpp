// The installation can force the network state (tests, scripts/run); the
// system's own state always answers.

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
    EXPECT_TRUE(vorn::network::SystemNetworkState().isConnected().has_value());
}

} // namespace
