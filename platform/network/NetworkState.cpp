/*
 * Builds one network state from the "network_state" setting and lets setNetworkState put another
 * in its place. The configured state is made at the first networkState() call and kept for the
 * process, so a later change of the setting has no effect.
 */
#include "network/NetworkState.h"

#include "network/ForcedNetworkState.h"
#include "network/SystemNetworkState.h"

#include "replaceable/Replaceable.h"
#include "settings/InstallationSettings.h"

#include <QDebug>
#include <QHash>

#include <memory>

namespace vorn::network {

namespace {

vorn::Replaceable<NetworkState> installed;

std::unique_ptr<NetworkState> configuredState()
{
    static const QHash<QString, std::optional<bool>> forcedStates{
        {QStringLiteral("connected"), true},
        {QStringLiteral("disconnected"), false},
        {QStringLiteral("unavailable"), std::nullopt},
    };
    const QString forced = vorn::settings::value(QStringLiteral("network_state")).trimmed().toLower();
    if (forced.isEmpty())
        return std::make_unique<SystemNetworkState>();
    QList<std::optional<bool>> answers;
    for (const QString& word : forced.split(QLatin1Char(','))) {
        // Looked up by iterator because "unavailable" is a known word whose value is an empty
        // optional. One unknown word rejects the whole list, and so does the empty word after a
        // trailing comma; "connected, disconnected" gives true, then false.
        const auto state = forcedStates.constFind(word.trimmed());
        if (state == forcedStates.constEnd()) {
            qWarning().noquote() << "network_state" << forced
                                 << "is not a list of connected, disconnected, unavailable; the system is asked";
            return std::make_unique<SystemNetworkState>();
        }
        answers.append(state.value());
    }
    auto forcedState = std::make_unique<ForcedNetworkState>();
    forcedState->script(answers);
    return forcedState;
}

} // namespace

NetworkState& networkState()
{
    static const std::unique_ptr<NetworkState> real = configuredState();
    return installed.orElse(*real);
}

void setNetworkState(NetworkState* state)
{
    installed.replace(state);
}

} // namespace vorn::network
