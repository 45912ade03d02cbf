#pragma once
// The folder that stands for "/" when the platform layers read /sys, /proc
// and /etc: "/" on a real machine, a fixture tree in tests and simulated runs.
// The installation setting "system_root" (VORN_SYSTEM_ROOT) chooses it.

#include <QByteArray>
#include <QString>

namespace vorn::sysinfo {

QString systemRoot();

// root + absolutePath, for absolute paths such as "/proc/meminfo".
QString pathUnderRoot(const QString& root, const QString& absolutePath);

// The file's content with surrounding white space removed; empty when it
// cannot be read.
QByteArray readTrimmed(const QString& path);

} // namespace vorn::sysinfo
