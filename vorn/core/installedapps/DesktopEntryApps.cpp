/*
 * Scans the desktop's application folders for entry files and turns the usable ones into the
 * picker's list. getDesktopEntryApps takes the folders in order, gets the sorted files of each
 * from desktopFiles, and resolves the Exec line with execProgram and resolveProgram. Entries that
 * pass the tests go to appendApp, which also saves their icon.
 */
#include "core/installedapps/DesktopEntryApps.h"

#include "core/installedapps/InstalledApps.h"
#include "registry/DesktopEntry.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace vorn::core {

namespace {

bool isTrue(const QMap<QString, QString>& entry, const char* key)
{
    return entry.value(QString::fromLatin1(key)) == QLatin1String("true");
}

// An absolute program stays as it is; a bare name is looked up on the path.
QString resolveProgram(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (QDir::isAbsolutePath(program))
        return program;
    return QStandardPaths::findExecutable(program);
}

QIcon entryIcon(const QString& icon)
{
    if (QDir::isAbsolutePath(icon))
        return QIcon(icon);
    return QIcon::fromTheme(icon);
}

// The files below one applications folder, each with its desktop-file identity.
QList<QPair<QString, QString>> desktopFiles(const QString& folder)
{
    QList<QPair<QString, QString>> files;
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file kde/foo.desktop below the folder gets the identity kde-foo.desktop.
        files.append({QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-')), path});
    }
    // The iterator promises no order; sorting by identity keeps the list stable between scans.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// The line "/opt/My App/run" %U gives /opt/My App/run: the quotes shield the first space, and the
// second, outside them, ends the argument.
QString execProgram(const QString& exec)
{
    QString program;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // A backslash escapes only inside quotes; outside them it is kept as a plain character.
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            program += exec[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c.isSpace()) {
            if (!program.isEmpty())
                break;
        } else {
            program += c;
        }
    }
    return program;
}

QVariantList getDesktopEntryApps()
{
    QVariantList apps;
    QSet<QString> seen;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        for (const auto& [id, path] : desktopFiles(folder)) {
            if (seen.contains(id))
                continue;
            // Marked before the entry is read, so a user's entry with Hidden=true also suppresses
            // the system-wide one of the same identity.
            seen.insert(id);
            qDebug().noquote().nospace() << "ZunoFunctionSetting getInstalledApps: group: " << id;
            const auto entry = registry::readDesktopEntry(path);
            if (!entry || entry->value(QStringLiteral("Type")) != QLatin1String("Application")
                || isTrue(*entry, "NoDisplay") || isTrue(*entry, "Hidden"))
                continue;
            const QString name = entry->value(QStringLiteral("Name"));
            const QString exe = resolveProgram(execProgram(entry->value(QStringLiteral("Exec"))));
            // An unresolved program leaves exe empty, which fails isFile.
            if (!name.isEmpty() && QFileInfo(exe).isFile() && QFileInfo(exe).isExecutable())
                appendApp(apps, name, exe, entryIcon(entry->value(QStringLiteral("Icon"))));
            logScannedApp(name, exe);
        }
    }
    return apps;
}

} // namespace vorn::core
