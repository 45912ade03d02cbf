#pragma once
// A clock whose sleeps wait at a gate until the test opens it, so that a test
// knows exactly when a thread is inside a pause. Time is virtual: it moves by
// the sleeps that pass the gate.

#include "timing/Timing.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace vorn::test {

class GateClock final : public vorn::timing::Clock {
public:
    std::int64_t nowMs() override;
    void sleepMs(std::int64_t ms) override;

    // Waits until `count` sleeps have begun; false when they did not within the limit.
    bool waitForSleeps(std::size_t count);
    // Lets the oldest waiting sleep pass.
    void openOnce();
    // Lets every sleep pass from now on.
    void openForGood();
    std::vector<std::int64_t> requested() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::int64_t> m_requested;
    std::size_t m_passes = 0;
    bool m_open = false;
    std::int64_t m_now = 0;
};

} // namespace vorn::test
