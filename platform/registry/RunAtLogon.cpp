/*
 * Keeps each run-at-logon value in a desktop file of its own. The calls check the name before
 * entryPath turns it into a path, and the command line passes through toExec when written and
 * fromExec when read, beneath the string escapes of the desktop file itself.
 */
#include "registry/RunAtLogon.h"

#include "registry/DesktopEntry.h"
#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace vorn::registry {

namespace {

bool isValidName(const QString& name)
{
    // The name becomes a file name: a "/" in it could lead out of the autostart folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/'));
}

QString entryPath(const QString& name)
{
    return autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

// The Exec key gives "%" the meaning of a field code: a plain one is doubled.
QString toExec(const QString& commandLine)
{
    return QString(commandLine).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString fromExec(const QString& exec)
{
    // Undoes toExec pair by pair from the left: "100%" is stored as "100%%" and comes back as
    // "100%".
    return QString(exec).replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace

QString autostartFolder()
{
    if (isRootConfigured())
        return rootPath() + QStringLiteral("/autostart");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart");
}

std::optional<QString> runAtLogonValue(const QString& name)
{
    if (!isValidName(name))
        return std::nullopt;
    const auto entry = readDesktopEntry(entryPath(name));
    if (!entry || !entry->contains(QStringLiteral("Exec"))
        || entry->value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    return fromExec(entry->value(QStringLiteral("Exec")));
}

bool setRunAtLogonValue(const QString& name, const QString& commandLine)
{
    if (!isValidName(name) || !QDir().mkpath(autostartFolder()))
        return false;
    // The entry is written afresh, not merged with an old one: a "Hidden" key goes, so setting a
    // value also switches a hidden entry on again.
    return writeDesktopEntry(entryPath(name), {
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), name},
        {QStringLiteral("Exec"), toExec(commandLine)},
    });
}

bool removeRunAtLogonValue(const QString& name)
{
    if (!isValidName(name))
        return false;
    QFile file(entryPath(name));
    // A missing file counts as removed, so removing twice succeeds both times.
    return !file.exists() || file.remove();
}

} // namespace vorn::registry
