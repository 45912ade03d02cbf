#pragma once
// Where the accessory firmware of a download lies: "function/MCU/" in the
// application folder and the file name of the download. The name comes from
// the web service, so only its last path component counts, and a result
// outside that folder is refused.

#include <QString>

namespace vorn::core {

// The clean path of the firmware file; empty when the name is empty, "." or
// ".." once reduced to its last component.
QString mcuFirmwarePath(const QString& applicationFolder, const QString& downloadedFileName);

} // namespace vorn::core
