#pragma once
// The updater's fixed waits, in milliseconds as specified. Read them through
// vorn::timing (scaled() for timers and time-outs, sleep() for waits).

namespace vorn::web::timing {

// Application hand-off: before "path.txt" is written, and after the service
// has been deleted, before the update tool starts.
inline constexpr int appHandOffFirstWaitMs = 2000;
inline constexpr int appHandOffUpdaterWaitMs = 1000;
// BIOS flash: with the sleep button parked before the utility starts, and
// between a success seen in its output and the restart.
inline constexpr int biosPrepareWaitMs = 2000;
inline constexpr int biosRestartWaitMs = 1000;
// 7-Zip's run (a listing or an unpacking), and once more after a kill.
inline constexpr int sevenZipWaitMs = 30000;
// A driver install script is waited for in turns of this length, without end.
inline constexpr int driverOutputTurnMs = 30000;

} // namespace vorn::web::timing
