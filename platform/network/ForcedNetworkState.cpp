/*
 * Plays back scripted answers and counts the questions, both under one mutex.
 */
#include "network/ForcedNetworkState.h"

namespace vorn::network {

std::optional<bool> ForcedNetworkState::isConnected()
{
    const QMutexLocker lock(&m_mutex);
    ++m_questions;
    // The last answer is never removed, so first() has an element; script() keeps this true by
    // replacing an empty list.
    if (m_answers.size() > 1)
        return m_answers.takeFirst();
    return m_answers.first();
}

void ForcedNetworkState::script(const QList<std::optional<bool>>& answers)
{
    const QMutexLocker lock(&m_mutex);
    m_answers = answers.isEmpty() ? QList<std::optional<bool>>{true} : answers;
}

int ForcedNetworkState::questions() const
{
    const QMutexLocker lock(&m_mutex);
    return m_questions;
}

} // namespace vorn::network
