#pragma once
// The engine's time limits on the tick clock: a limit has passed once the
// elapsed milliseconds, taken in seconds, are greater than the limit's.

#include "timing/Timing.h"

#include <cstdint>

namespace flasko {

class WaitLimit {
public:
    explicit WaitLimit(int specifiedMs)
        : m_start(vorn::timing::nowMs())
        , m_limitSeconds(vorn::timing::scaled(specifiedMs) * 0.001)
    {
    }
    bool passed() const { return (vorn::timing::nowMs() - m_start) * 0.001 > m_limitSeconds; }

private:
    std::int64_t m_start;
    double m_limitSeconds;
};

// Records that a bounded wait gave up (see EcTimedOut).
void markTimedOut();

} // namespace flasko
