#pragma once
// The fixed waits and intervals of VornService, in milliseconds as specified.
// Read them through vorn::timing (scaled() for timers, sleep() for waits).

namespace vornDeviceInfos::timing {

} // namespace vornDeviceInfos::timing
