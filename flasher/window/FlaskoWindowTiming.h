#pragma once
// The fixed waits of Flasko's window and flash procedure, in milliseconds.
// Read them through vorn::timing::sleep().

namespace flasko::window::timing {

// After each phase of a page (erase, blank check, programming, verify).
inline constexpr int phaseMs = 50;
// Twice before the second page.
inline constexpr int secondPageMs = 100;
// After "CheckSum OK!!", before the version is read.
inline constexpr int checksumOkMs = 1000;
// The delay of the restart after a successful flash, in seconds.
inline constexpr int restartDelaySeconds = 5;

} // namespace flasko::window::timing
