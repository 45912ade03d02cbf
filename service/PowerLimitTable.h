#pragma once
// The processor power limits (PL1, PL2, PL4, in the EC's units) and the fan
// mode the service writes for each power mode, by what the PC is powered from.

#include <cstdint>

namespace vornAccessoryManager {

// Power-mode numbers: 0 high, 1 balance, 2 low.
enum PowerMode { PowerModeHigh = 0, PowerModeBalance = 1, PowerModeLow = 2 };

struct PowerLimits {
    int pl1;
    int pl2;
    int pl4;
    std::uint8_t fanMode;
};

// The row for a Zuno accessory (or supply mode 3), by the Zuno charging state.
PowerLimits zunoPowerLimits(PowerMode mode, bool zunoCharging);
// The row for any other supply mode; an unknown mode or a failed read (-1) uses the default row.
PowerLimits supplyPowerLimits(PowerMode mode, int supplyMode);

// Supply mode 3 draws on the Zuno accessory like an attached Zuno.
inline constexpr int kZunoSupplyMode = 3;

} // namespace vornAccessoryManager
