#pragma once
// The version the service reports of itself.

namespace vornDeviceInfos {

inline constexpr const char* serviceVersion = "1.60";

} // namespace vornDeviceInfos
