/*
 * Asks Qt's reachability back end first and scans the network interfaces only when no back end
 * loaded or its answer is Unknown. The two decisions, connectedFor and anyRunning, depend on their
 * arguments alone, so they can be exercised without a real network.
 */
#include "network/SystemNetworkState.h"

namespace vorn::network {

namespace {

// Loaded once: a back end that cannot load now does not load later.
QNetworkInformation* information()
{
    static QNetworkInformation* const loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability) ? QNetworkInformation::instance()
                                                                              : nullptr;
    return loaded;
}

} // namespace

std::optional<bool> SystemNetworkState::isConnected()
{
    if (QNetworkInformation* info = information()) {
        // This tests whether there is an answer, not whether it is true: Disconnected yields an
        // optional holding false, which is returned here without trying the interfaces.
        if (const std::optional<bool> connected = connectedFor(info->reachability()))
            return connected;
    }
    return hasRunningInterface();
}

std::optional<bool> SystemNetworkState::connectedFor(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
        return false;
    // A network that reaches only the local machine's surroundings still counts as connected;
    // internet access is not required.
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return std::nullopt;
}

bool SystemNetworkState::hasRunningInterface()
{
    QList<InterfaceState> states;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        states.append({interface.flags(), !interface.addressEntries().isEmpty()});
    return anyRunning(states);
}

bool SystemNetworkState::anyRunning(const QList<InterfaceState>& interfaces)
{
    for (const InterfaceState& interface : interfaces) {
        // Up means enabled, running means operational, so an enabled interface without a link is
        // passed over.
        if (interface.flags.testFlag(QNetworkInterface::IsLoopBack) || !interface.flags.testFlag(QNetworkInterface::IsUp)
            || !interface.flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (interface.hasAddress)
            return true;
    }
    return false;
}

} // namespace vorn::network
