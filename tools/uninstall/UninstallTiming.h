#pragma once
// The fixed waits of the uninstaller, in milliseconds, and its retry bound.
// Read the waits through vorn::timing::sleep().

namespace vorn::uninstall::timing {

// From the first removal of the service to the first look at its process.
inline constexpr int afterFirstDeleteMs = 3000;
// After each further removal.
inline constexpr int retryPauseMs = 500;
// Removals after the first, at most.
inline constexpr int maxRetries = 60;

} // namespace vorn::uninstall::timing
