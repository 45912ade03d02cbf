#include "network/SystemNetworkState.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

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
        switch (info->reachability()) {
        case QNetworkInformation::Reachability::Disconnected:
            return false;
        case QNetworkInformation::Reachability::Local:
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Online:
            return true;
        case QNetworkInformation::Reachability::Unknown:
            break;
        }
    }
    return hasRunningInterface();
}

bool SystemNetworkState::hasRunningInterface()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (!interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace vorn::network
