#pragma once
// The driver list's questions over the device-setup layer, on the caller's
// thread. Every call builds its own device lists; nothing is shared.

#include <QString>

namespace vorn::web {

// An Intel display adapter and a basic display adapter are both present.
bool hasIntelAndBasicDisplayAdapter();
// At least two basic display adapters are present.
bool hasMultipleBasicDisplayAdapters();
// See DriverList::getDriverVersion and DriverList::getVornDriverVersion.
QString driverVersionOf(const QString& driverNameToFind);
QString vornDriverVersionOf(const QString& driverNameToFind);

} // namespace vorn::web
