#pragma once
// The list of installed desktop programs that the application picker offers:
// maps with the texts "name", "exe" (the executable's path) and "icon" (a PNG
// picture, or empty), in scan order, neither sorted nor freed of duplicates.
// The installation setting "installed_apps" picks the source: "registry"
// reads the uninstall registrations of the registry stand-in as the other
// platform lists its programs; otherwise the desktop's XDG entries are read.

#include <QIcon>
#include <QString>
#include <QVariantList>

namespace vorn::core {

QVariantList getInstalledApps();

// The uninstall registrations below the two uninstall keys.
QVariantList getRegisteredApps();

// An icon location of a registration as a path: cut before its first comma
// (the icon index) unless the comma comes first, white space trimmed.
QString cleanRegisteredExePath(const QString& displayIcon);

// Appends the program with its icon saved as a picture.
void appendApp(QVariantList& apps, const QString& name, const QString& exe, const QIcon& icon);
// The scan's lines for one candidate, taken or not.
void logScannedApp(const QString& name, const QString& exe);

} // namespace vorn::core
