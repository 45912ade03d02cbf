#pragma once
// Pictures of the installed programs' icons for the application picker:
// PNG files named after the executable's base name in a cache folder that
// only the user can enter, each written atomically.

#include <QIcon>
#include <QString>

namespace vorn::core {

// "vorn/app-icons" in the user's cache folder, created with mode 0700.
QString appIconCacheFolder();

// Saves the icon of the program at exePath as "<base name>.png" and returns
// the picture's path; empty when there is no icon or it cannot be saved.
QString saveAppIcon(const QString& exePath, const QIcon& icon);

} // namespace vorn::core
