#pragma once
// The install script of each driver type of the driver screen, relative to
// the application folder, and the patch script of the two NVIDIA types,
// relative to the working folder.

#include <QString>

namespace vorn::web {

// Empty for a type without a script (4, or outside 1 to 20).
QString driverInstallScript(int driverType);
// Empty for any type but 16 and 20.
QString driverPatchScript(int driverType);

} // namespace vorn::web
