#pragma once
// A network state that answers as told: each question takes the next scripted
// answer, and the last one repeats.

#include "network/NetworkState.h"

#include <QList>
#include <QMutex>

namespace vorn::network {

class ForcedNetworkState final : public NetworkState {
public:
    std::optional<bool> isConnected() override;
    // Replaces the answers still to come (an empty script answers "connected").
    void script(const QList<std::optional<bool>>& answers);
    // How often the state has been asked.
    int questions() const;

private:
    mutable QMutex m_mutex;
    QList<std::optional<bool>> m_answers{true};
    int m_questions = 0;
};

} // namespace vorn::network
