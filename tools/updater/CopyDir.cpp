#include "CopyDir.h"

#include "savefile/FolderInside.h"
#include "savefile/WholeFileSave.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QList>

namespace {

struct CopyEntry {
    QString source;
    QString target;
    bool folder;
};

// The package's files and folders below sourceDir, each folder before what it holds.
void collectEntries(const QString& sourceDir, const QString& targetDir, QList<CopyEntry>& entries)
{
    const QDir target(targetDir);
    const QStringList names = QDir(sourceDir).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        const QString sourcePath = sourceDir + QLatin1Char('/') + name;
        const QFileInfo source(sourcePath);
        if (source.isSymLink()) {
            qWarning() << "Skipping the link" << sourcePath;
        } else if (source.isFile()) {
            entries.append({sourcePath, target.absoluteFilePath(name), false});
        } else if (source.isDir()) {
            entries.append({sourcePath, target.absoluteFilePath(name), true});
            collectEntries(sourcePath, target.absoluteFilePath(name), entries);
        }
    }
}

// A folder that is still to be made is the copy's own; one that exists
// must lie inside the root and take new entries.
bool takesEntries(const QString& folder, const QString& root)
{
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        return true;
    return vorn::files::isFolderInside(folder, root) && info.isWritable();
}

bool isReplaceable(const CopyEntry& entry, const QString& root)
{
    const QFileInfo target(entry.target);
    if (!takesEntries(target.absolutePath(), root))
        return false;
    if (entry.folder)
        return (!target.exists() && !target.isSymLink()) || vorn::files::isFolderInside(entry.target, root);
    return !target.isDir() || target.isSymLink();
}

} // namespace

bool copyDir(const QString& sourceDir, const QString& targetDir)
{
    if (sourceDir.isEmpty()) {
        qWarning() << "sourceDir is empty, skipping copyDir.";
        return true;
    }
    if (!QFileInfo(sourceDir).isDir()) {
        qWarning() << "Source directory" << sourceDir << "does not exist, skipping copyDir.";
        return true;
    }
    QList<CopyEntry> entries;
    collectEntries(sourceDir, targetDir, entries);
    bool replaceable = true;
    for (const CopyEntry& entry : entries) {
        if (!isReplaceable(entry, targetDir)) {
            qWarning() << "copy file failed!" << entry.target << "cannot be replaced, nothing is copied.";
            replaceable = false;
        }
    }
    if (!replaceable)
        return false;
    bool copied = true;
    for (const CopyEntry& entry : entries) {
        qDebug() << "sourcePath: " << entry.source << "targetPath: " << entry.target;
        if (entry.folder) {
            QDir().mkdir(entry.target);
            continue;
        }
        // Checked again: the tree may have changed since.
        const QString folder = QFileInfo(entry.target).absolutePath();
        const vorn::files::FileSave save = vorn::files::isFolderInside(folder, targetDir)
            ? vorn::files::copyWholeFile(entry.source, entry.target)
            : vorn::files::FileSave{vorn::files::FileSave::NotCreated, QStringLiteral("outside the target folder")};
        if (save.saved()) {
            qDebug() << "copy file success!";
        } else {
            qDebug() << "copy file failed!" << save.error;
            copied = false;
        }
    }
    return copied;
}
