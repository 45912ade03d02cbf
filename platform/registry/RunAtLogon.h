#pragma once
// The run-at-logon values of the registry, kept as XDG autostart entries:
// the value of a name is the Exec line of "<name>.desktop" in the autostart
// folder, a command line such as "\"/opt/vorn/Vorn\" -autostart".

#include <QString>

#include <optional>

namespace vorn::registry {

// "autostart" in the registry root when the root is configured (so that
// tests never touch the user's session), else the user's XDG autostart folder.
QString autostartFolder();

// The command line of the name; nothing when no entry is present or the
// entry is hidden (the desktop's way of switching one off).
std::optional<QString> runAtLogonValue(const QString& name);

// Writes the entry atomically. False for a name that is empty, ".", ".." or
// holds a "/", or when the file cannot be written.
bool setRunAtLogonValue(const QString& name, const QString& commandLine);

// True when no entry of the name is left.
bool removeRunAtLogonValue(const QString& name);

} // namespace vorn::registry
