#pragma once
// The programs and scripts keep the names the system gives them ("./7z/7z.exe",
// "restart.bat", "cmd.exe" with "/c"); this is the one place that turns them
// into this platform's names. Every start, path check and process lookup goes
// through it.

#include <QString>
#include <QStringList>

namespace vorn::programs {

// A program and its argument list, ready to start without a shell.
struct Command {
    QString program;
    QStringList arguments;
};

// "x.exe" -> "x", "x.bat" -> "x.sh" on Linux; unchanged on Windows.
QString platformName(const QString& specifiedName);

// The command that runs the specified program with its arguments here:
// names are mapped, and "cmd.exe" "/c" SCRIPT ARGS... becomes the platform's
// script runner with the mapped script and the remaining arguments.
Command platformCommand(const QString& specifiedProgram, const QStringList& arguments = {});

// A serial line named as the system names it ("\\.\COM1"): this
// platform's device for it ("/dev/ttyS0"); any other name unchanged.
QString platformSerialLine(const QString& specifiedLine);

// Whether a running program's name (a base name or a path) is the specified
// program, case-insensitively and through the name mapping.
bool isSameProgram(const QString& runningName, const QString& specifiedName);

} // namespace vorn::programs
