#include "PowerLimitTable.h"

namespace vornAccessoryManager {

namespace {

using Row = PowerLimits[3]; // high, balance, low

// The fan runs faster only in high mode, and never on a Zuno's supply.
constexpr Row kZunoCharging = {{28, 35, 90, 0}, {28, 35, 90, 0}, {15, 28, 50, 0}};
constexpr Row kZunoNotCharging = {{15, 28, 50, 0}, {15, 28, 50, 0}, {12, 15, 35, 0}};
constexpr Row kSupply0Or2 = {{45, 55, 75, 1}, {35, 55, 75, 0}, {15, 55, 75, 0}};
constexpr Row kSupply1 = {{30, 30, 55, 1}, {28, 30, 55, 0}, {15, 30, 55, 0}};
constexpr Row kDefault = {{45, 55, 75, 1}, {28, 30, 55, 0}, {15, 20, 36, 0}};

} // namespace

PowerLimits zunoPowerLimits(PowerMode mode, bool zunoCharging)
{
    return (zunoCharging ? kZunoCharging : kZunoNotCharging)[mode];
}

PowerLimits supplyPowerLimits(PowerMode mode, int supplyMode)
{
    switch (supplyMode) {
    case 0:
    case 2: return kSupply0Or2[mode];
    case 1: return kSupply1[mode];
    default: return kDefault[mode];
    }
}

} // namespace vornAccessoryManager
