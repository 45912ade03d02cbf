#pragma once
// A snapshot of the running programs' names from the process folder: the base name of each process's executable, or its command name
// where the executable cannot be read (kernel threads, other users' processes).

#include <QString>
#include <QStringList>

#include <optional>

namespace vorn::processes {

// "/proc", or the installation setting "proc_dir" (VORN_PROC_DIR), unless a
// test points the lookups at a folder of its own (empty restores it). A
// program run by a test looks at a process view of that test's own, so that
// other programs of the same name on the machine do not count.
QString processFolder();
void setProcessFolder(const QString& folder);

// std::nullopt when the process folder cannot be read.
std::optional<QStringList> runningProgramNames(const QString& procFolder = processFolder());

// Whether a running program is the specified one ("Vorn.exe"), compared
// case-insensitively and through the program-name mapping; nullopt as above.
std::optional<bool> isProgramRunning(const QString& specifiedName, const QString& procFolder = processFolder());

} // namespace vorn::processes
