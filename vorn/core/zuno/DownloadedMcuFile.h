#pragma once
// The file name of the accessory firmware downloaded last, as the download
// reply named it; empty until the first download. The download sets it on its
// own thread, the update request reads it on the user-interface thread.

#include <QString>

namespace vorn::core {

QString downloadedMcuFileName();
void setDownloadedMcuFileName(const QString& fileName);

} // namespace vorn::core
