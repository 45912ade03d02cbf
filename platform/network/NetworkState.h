#pragma once
// Whether the machine has a network connection, as the control centre's
// network check asks once a second.

#include <optional>

namespace vorn::network {

class NetworkState {
public:
    virtual ~NetworkState() = default;
    // True while connected; no value when the state cannot be asked at all.
    virtual std::optional<bool> isConnected() = 0;
};

// The system's state, or the one forced by the installation setting
// "network_state": "connected", "disconnected" or "unavailable", or a
// comma-separated list of them that successive questions take in turn (the
// last repeats). A test may install another (nullptr restores it; not owned).
NetworkState& networkState();
void setNetworkState(NetworkState* state);

} // namespace vorn::network
