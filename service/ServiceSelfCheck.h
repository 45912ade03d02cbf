#pragma once
// The service's look at itself through the service manager's command line:
// only logged, never acted upon.

#include <QString>

namespace vornDeviceInfos {

// True when "sc query" of the name printed "RUNNING"; false also when sc
// could not run or did not finish in time.
bool isServiceRunning(const QString& serviceName);

} // namespace vornDeviceInfos
