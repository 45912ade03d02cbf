#pragma once
// Every fixed wait and interval of the programs goes through this helper, so
// that tests can run the same order of events faster (VORN_TIME_SCALE, read
// once) or on a virtual clock, without touching the named values themselves.

#include <atomic>
#include <cstdint>

namespace vorn::timing {

// The monotonic clock and the sleeper behind every fixed wait.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() = 0;
    virtual void sleepMs(std::int64_t ms) = 0;
};

// Real time on the steady clock.
class SteadyClock final : public Clock {
public:
    std::int64_t nowMs() override;
    void sleepMs(std::int64_t ms) override;
};

// Time that moves only when somebody sleeps: the sleep returns at once.
class VirtualClock final : public Clock {
public:
    std::int64_t nowMs() override;
    void sleepMs(std::int64_t ms) override;
    void advance(std::int64_t ms);
    std::int64_t sleptMs() const;

private:
    std::atomic<std::int64_t> m_now{0};
    std::atomic<std::int64_t> m_slept{0};
};

// The factor applied to every named wait: VORN_TIME_SCALE, default 1.
double scale();
// Overrides the factor (tests that set it in-process, before any wait).
void setScale(double factor);

// A specified wait in milliseconds as this run uses it; a non-zero wait stays
// at least 1 ms so that waits keep their order relative to no wait at all.
int scaled(int specifiedMs);

// The clock every wait uses; the steady clock unless a test installs another.
Clock& clock();
// Installs a clock (nullptr restores the steady clock). Not owned.
void setClock(Clock* clock);

// Sleeps the calling thread for a specified wait, scaled.
void sleep(int specifiedMs);
// Milliseconds on the installed clock.
std::int64_t nowMs();

} // namespace vorn::timing
