#pragma once
// The fixed waits and intervals of VornService, in milliseconds as specified.
// Read them through vorn::timing (scaled() for timers, sleep() for waits).

namespace vornDeviceInfos::timing {

// EC access layer: the wait step between port polls, the pause of a library
// reload, and the waits of the EEPROM window.
inline constexpr int ecWaitStepMs = 5;
inline constexpr int ecLibraryReloadWaitMs = 500;
inline constexpr int eepromStartWaitMs = 10;
inline constexpr int eepromStatusPollWaitMs = 5;

// EC polling thread: between the three reads of the accessory's version.
inline constexpr int mcuVersionReadGapMs = 50;

// Power-mode manager.
inline constexpr int powerControlReadBackWaitMs = 10;
inline constexpr int powerModeFirstFailWaitMs = 10;
inline constexpr int powerModeLastRetryWaitMs = 50;
inline constexpr int powerLimitStepWaitMs = 10;
inline constexpr int powerLimitCheckWaitMs = 5;
inline constexpr int zunoChargingReadWaitMs = 700;
inline constexpr int productPowerModeReadBackWaitMs = 10;

// Pipe send thread: the pause before each message.
inline constexpr int sendQueuePauseMs = 500;

} // namespace vornDeviceInfos::timing
