/*
 * Turns byte counts into whole percents and passes one on only when it is 5 above the last: after
 * 12, 16 is held back and 17 passes.
 */
#include "web/wallpapers/PercentSteps.h"

namespace vorn::web {

namespace {

constexpr int step = 5;

} // namespace

std::optional<int> nextPercentStep(int& lastReported, qint64 received, qint64 total)
{
    if (total <= 0)
        return std::nullopt;
    const int percent = static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 100.0);
    if (percent < lastReported + step)
        return std::nullopt;
    lastReported = percent;
    return percent;
}

} // namespace vorn::web
