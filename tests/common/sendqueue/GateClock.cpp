/*
 * A sleep records its requested length, wakes whoever counts sleeps, and blocks until its pass or
 * the lasting opening comes; only then does virtual time move by that length. One mutex and one
 * condition variable serve sleepers and test alike, so every change notifies all waiters.
 */
#include "GateClock.h"

#include <chrono>

namespace vorn::test {

namespace {
// Only a thread that never gets there waits this long: a failure, not a pace.
constexpr auto kLimit = std::chrono::seconds(20);
}

std::int64_t GateClock::nowMs()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

void GateClock::sleepMs(std::int64_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::size_t ticket = m_requested.size();
    m_requested.push_back(ms);
    m_changed.notify_all();
    // The ticket is the number of sleeps begun earlier: the first, with 0, needs one pass, the
    // second two.
    m_changed.wait(lock, [&] { return m_open || m_passes > ticket; });
    m_now += ms;
}

bool GateClock::waitForSleeps(std::size_t count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, kLimit, [&] { return m_requested.size() >= count; });
}

void GateClock::openOnce()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_passes;
    m_changed.notify_all();
}

void GateClock::openForGood()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

std::vector<std::int64_t> GateClock::requested() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_requested;
}

} // namespace vorn::test
