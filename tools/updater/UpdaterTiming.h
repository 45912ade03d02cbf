#pragma once
// The fixed waits of the update tool, in milliseconds. Read them through
// vorn::timing (sleep() for waits, scaled() for limits).

namespace vorn::updater::timing {

// Between two looks at whether Vorn has ended, or runs again.
inline constexpr int vornPollMs = 1000;
// After each attempt to remove the service while its process still runs.
inline constexpr int servicePassMs = 2000;
// After the service has gone, before the package name is read.
inline constexpr int afterServiceMs = 1000;
// How long 7-Zip may take to unpack the package.
inline constexpr int extractLimitMs = 30000;
// From the last progress value to the quit, so that the user sees it.
inline constexpr int quitDelayMs = 4000;

} // namespace vorn::updater::timing
