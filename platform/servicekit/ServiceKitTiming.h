#pragma once
// The fixed waits of the service kit, in milliseconds. Read them through
// vorn::timing (scaled() for timers, sleep() for waits).

namespace vorn::servicekit::timing {

// How long the main thread waits for the manager to call the service's entry.
inline constexpr int serviceMainWaitMs = 20000;
// How long the main thread waits for the dispatcher to end after the service stopped.
inline constexpr int dispatcherEndWaitMs = 1000;

} // namespace vorn::servicekit::timing
