#pragma once
// The fixed waits and limits of Flasko's engine, in milliseconds as specified.
// Read them through vorn::timing (scaled() for limits, sleep() for pauses).

namespace flasko::timing {

// The one-second limits of the flash-mode entry and the probe, and the bound
// of every other IBF and OBF wait.
inline constexpr int ecWaitLimitMs = 1000;
// The bound of each status poll of the flash chip (a 64 KiB erase included).
inline constexpr int spiPollLimitMs = 15000;
// The pauses of the GigaDevice status-register sequence.
inline constexpr int gigaDevicePauseMs = 100;

} // namespace flasko::timing
