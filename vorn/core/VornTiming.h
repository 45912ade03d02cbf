#pragma once
// The fixed waits and intervals of Vorn, in milliseconds as specified. Read
// them through vorn::timing (scaled() for timers, sleep() for waits).

namespace vorn::core::timing {

} // namespace vorn::core::timing
