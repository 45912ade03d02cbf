#pragma once
// The system's network state: the reachability that QNetworkInformation
// reports where one of its back ends loads (NetworkManager, GLib) and knows
// the state; otherwise whether an interface other than loopback is up and
// running with an address.

#include "network/NetworkState.h"

#include <QList>
#include <QNetworkInformation>
#include <QNetworkInterface>

namespace vorn::network {

class SystemNetworkState final : public NetworkState {
public:
    std::optional<bool> isConnected() override;

    // The interface fallback on its own.
    static bool hasRunningInterface();

    // What the fallback looks at of an interface.
    struct InterfaceState {
        QNetworkInterface::InterfaceFlags flags;
        bool hasAddress = false;
    };
    // Disconnected: false; Local, Site and Online: true; Unknown: no answer.
    static std::optional<bool> connectedFor(QNetworkInformation::Reachability reachability);
    // Whether an interface other than loopback is up and running with an address.
    static bool anyRunning(const QList<InterfaceState>& interfaces);
};

} // namespace vorn::network
