#pragma once
// What one accessory keeps while it is detached and brings back when it is
// attached again: its identity, versions and the values the EC relays.

#include <array>
#include <cstdint>

namespace vorn::ecsim {

struct AccessoryState {
    std::uint8_t version0 = 0; // XEC_MCU_VER0, the first part of the version
    std::uint8_t version1 = 0;
    std::uint8_t version2 = 0;
    std::uint8_t hardwareVersion = 0;
    std::uint8_t ledState = 0;                        // dock LED: 1 on, 0 off
    std::array<std::uint8_t, 3> colour{0, 0, 0};      // graphics-dock light
    std::uint8_t zunoLedLevel = 0;
    std::uint8_t wakeUpValue = 0;
    std::uint8_t batteryLevel = 0;                    // XEC_ZUNO_BATTERY_NUM
    std::uint8_t chargingStatus = 0;                  // XEC_ZUNO_CHARGING_STATUS, bit 1 charging
    std::array<std::uint8_t, 7> serialNumber{};       // as it appears in XEC_APP_CMD_DATA0..6
};

} // namespace vorn::ecsim
