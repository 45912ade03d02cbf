#pragma once
// Where the accessory firmware of a download lies: "function/MCU/" in the
// application folder and the file name of the download. The name comes from
// the web service, so only its last path component counts, and it must be a
// plain file name.

#include <QString>

namespace vorn::core {

// The clean path of the firmware file; empty when the name's last component
// is no plain file name (vorn::files::isPlainFileName).
QString mcuFirmwarePath(const QString& applicationFolder, const QString& downloadedFileName);

} // namespace vorn::core
