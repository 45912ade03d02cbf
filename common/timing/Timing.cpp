/*
 * Turns specified waits into real or virtual ones: sleep() scales its milliseconds and hands them
 * to the installed clock, while nowMs() reads that clock unscaled. A limit compared with nowMs()
 * differences therefore has to go through scaled() first. The factor and the default clock are
 * function-local statics, created on first use.
 */
#include "timing/Timing.h"

#include "replaceable/Replaceable.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace vorn::timing {

namespace {

double scaleFromEnvironment()
{
    const char* text = std::getenv("VORN_TIME_SCALE");
    if (!text || !*text)
        return 1.0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The whole text must be a finite number above zero; "0.5x", "0", "inf" and "nan" fall back to
    // 1.
    if (end == text || *end != '\0' || !(value > 0.0) || !std::isfinite(value))
        return 1.0;
    return value;
}

std::atomic<double>& scaleValue()
{
    static std::atomic<double> value{scaleFromEnvironment()};
    return value;
}

SteadyClock& steadyClock()
{
    static SteadyClock instance;
    return instance;
}

vorn::Replaceable<Clock> installedClock;

} // namespace

std::int64_t SteadyClock::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleepMs(std::int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::int64_t VirtualClock::nowMs()
{
    return m_now;
}

void VirtualClock::sleepMs(std::int64_t ms)
{
    if (ms <= 0)
        return;
    m_now += ms;
    m_slept += ms;
}

// Moves the time without adding to sleptMs().
void VirtualClock::advance(std::int64_t ms)
{
    m_now += ms;
}

std::int64_t VirtualClock::sleptMs() const
{
    return m_slept;
}

double scale()
{
    return scaleValue().load();
}

void setScale(double factor)
{
    if (factor > 0.0 && std::isfinite(factor))
        scaleValue().store(factor);
}

int scaled(int specifiedMs)
{
    if (specifiedMs <= 0)
        return specifiedMs;
    const double value = std::round(specifiedMs * scale());
    // At a scale of 0.01, 20 gives 0.2, which rounds to 0 and is raised to 1.
    if (value < 1.0)
        return 1;
    // Capped before the cast, since converting a double beyond int's range is undefined.
    if (value > 2147483647.0)
        return 2147483647;
    return static_cast<int>(value);
}

Clock& clock()
{
    return installedClock.orElse(steadyClock());
}

void setClock(Clock* c)
{
    installedClock.replace(c);
}

void sleep(int specifiedMs)
{
    clock().sleepMs(scaled(specifiedMs));
}

std::int64_t nowMs()
{
    return clock().nowMs();
}

} // namespace vorn::timing
