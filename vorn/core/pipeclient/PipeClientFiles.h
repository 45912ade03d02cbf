#pragma once
// The files of the installation folder (the working directory) that the pipe
// client writes for other parts of the program.

namespace vorn::core {

// "./ecPowerMode_config.ini", key "ecPowerMode": the power mode the service
// applied (0 high, 1 balance, 2 low), read back by the device information.
void writeEcPowerModeConfig(int powerMode);

// "./restartGpuFlag.ini", key "restartGpuFlag" = true: the program is about
// to be restarted by a script, and the next accessory pop-up is skipped.
void writeRestartGpuFlag();

} // namespace vorn::core
