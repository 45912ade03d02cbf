#pragma once
// The system's network state: the reachability that QNetworkInformation
// reports where one of its back ends loads (NetworkManager, GLib) and knows
// the state; otherwise whether an interface other than loopback is up and
// running with an address.

#include "network/NetworkState.h"

namespace vorn::network {

class SystemNetworkState final : public NetworkState {
public:
    std::optional<bool> isConnected() override;

    // The interface fallback on its own.
    static bool hasRunningInterface();
};

} // namespace vorn::network
