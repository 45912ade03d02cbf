#pragma once
// Firmware image names that arrive from outside (pipe requests, download
// replies) and become file names or a line of Flasko's settings file.

#include <QString>

namespace vorn::flashsettings {

// A plain file name (vorn::files::isPlainFileName) without "=": such a name
// can neither leave its folder nor split or rename a line that Flasko reads
// by position.
bool isPlainImageName(const QString& name);

// The name up to its last "."; empty when it holds no ".".
QString imageStem(const QString& name);

} // namespace vorn::flashsettings
