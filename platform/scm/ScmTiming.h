#pragma once
// The fixed waits of the service manager and its clients, in milliseconds.
// Read them through vorn::timing (scaled() for timers, sleep() for waits).

namespace vorn::scm::timing {

// How long a started service's process may take to connect to the manager,
// and to report that it runs.
inline constexpr int startTimeoutMs = 30000;
// How long a service's control handler may take to return.
inline constexpr int controlTimeoutMs = 30000;
// What a caller waits for the manager's answer beyond the manager's own limits.
// Never scaled: it covers how busy the machine is, which a faster run of the
// waits does not change.
inline constexpr int replyMarginMs = 5000;
// How long the system's shutdown waits for the services it notified (with
// pre-shutdown or shutdown) to stop before it ends their processes.
inline constexpr int shutdownWaitMs = 10000;
// How long a process that was asked to end may take before it is killed.
inline constexpr int processEndGraceMs = 5000;

// How long scmd's socket rests after an accept failed (no file descriptor
// left, for instance) before it takes the waiting connections again.
inline constexpr int acceptRetryMs = 100;

} // namespace vorn::scm::timing
