#pragma once
// Brings a firmware image that the control centre downloaded into the folder
// of the program that flashes it.

#include <QString>

namespace vornDeviceInfos {

// Copies the plain file name from the downloads folder into destinationFolder
// (ending in "/"), replacing a file of that name, and removes the download.
// 0 on success, 1 when the name is refused or a step fails.
int copyDownloadedImage(const QString& name, const QString& destinationFolder);

} // namespace vornDeviceInfos
