#pragma once
// The "[Desktop Entry]" group of an XDG desktop file: autostart entries are
// written as such, and the desktop's applications are listed by them.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

namespace vorn::registry {

// The keys of the group with their string escapes resolved; nothing when the
// file cannot be read. Localised keys ("Name[de]") are kept under their own name.
std::optional<QMap<QString, QString>> readDesktopEntry(const QString& path);

// Writes the group with its keys in the given order, atomically; the values
// are escaped so that each stays on its one line.
bool writeDesktopEntry(const QString& path, const QList<QPair<QString, QString>>& keys);

} // namespace vorn::registry
