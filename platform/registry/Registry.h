#pragma once
// The registry of the other platform as INI files: one file for each hive
// ("HKEY_CURRENT_USER.ini", ...) in the registry root, a key is a group path
// in it, its values are the group's keys and its subkeys the child groups.
// Values keep their kinds as settings store them: integers as numbers, texts
// as texts, booleans as the words true and false.

#include <QSettings>
#include <QString>

#include <memory>

namespace vorn::registry {

// The folder of the hive files: the installation setting "registry_root"
// (VORN_REGISTRY_ROOT), else "vorn/registry" in the user's configuration folder.
QString rootPath();

// Whether the root comes from the setting (tests and staged runs).
bool isRootConfigured();

// A key such as "HKEY_CURRENT_USER\Software\VornApp\Zuno" ("\" or "/" between
// the parts), with its group entered. Null when the path names no hive.
std::unique_ptr<QSettings> openKey(const QString& keyPath);

} // namespace vorn::registry
