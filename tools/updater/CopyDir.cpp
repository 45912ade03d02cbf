/*
 * Copies a tree in two stages through one TreeReplacement. copyDir opens both folders and begins
 * the replacement, addEntries walks the source recursively and hands over each file and folder,
 * and commit() puts them in place. A failure while adding or committing goes through undoCopy.
 * Entries are reached through open folder descriptors, while the full path strings serve only the
 * log.
 */
#include "CopyDir.h"

#include "savefile/FolderHandle.h"
#include "savefile/TreeReplacement.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using vorn::files::FileHandle;
using vorn::files::FileSave;
using vorn::files::TreeReplacement;

// The top level has an empty folder, so "bin" stays "bin" instead of becoming the absolute "/bin";
// one level down, "bin" and "a.dll" give "bin/a.dll".
QString joined(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// The package's entries below the open source folder, each folder before
// what it holds, into the replacement; false at the first that fails.
bool addEntries(int source, const QString& sourcePath, const QString& relative, const QDir& target,
                TreeReplacement& replacement)
{
    const QByteArrayList names = vorn::files::folderEntries(source);
    // The raw bytes are kept for the system calls, so a name that does not survive decoding can
    // still be opened.
    for (const QByteArray& encoded : names) {
        const QString name = QFile::decodeName(encoded);
        // Applies at every depth, not just at the top of the package.
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString path = joined(relative, name);
        const QString sourceEntry = sourcePath + QLatin1Char('/') + name;
        qDebug() << "sourcePath: " << sourceEntry << "targetPath: " << target.absoluteFilePath(path);
        struct stat entry {};
        // Without AT_SYMLINK_NOFOLLOW the mode would be that of a link's destination, and the link
        // test below would never match.
        if (::fstatat(source, encoded.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        FileSave added;
        if (S_ISLNK(entry.st_mode)) {
            qWarning() << "Skipping the link" << sourceEntry;
            continue;
        }
        if (S_ISREG(entry.st_mode)) {
            // O_NOFOLLOW covers an entry that became a link after the check above: the open fails
            // instead of following it. As for the mode, 04555 is cut to 0555 and becomes 0755 with
            // the owner's write bit.
            const FileHandle file(::openat(source, encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            // The permission bits alone (a package sets no set-user-ID program up), with the
            // owner's write permission added, so that the copy can be replaced again.
            added = file.isOpen() ? replacement.addFile(path, file.get(), (entry.st_mode & 0777) | S_IWUSR)
                                  : FileSave{FileSave::NotCreated, vorn::files::errorText(errno)};
            if (added.saved())
                qDebug() << "copy file success!";
        } else if (S_ISDIR(entry.st_mode)) {
            // The folder is added before the recursion, so its entries have a parent to go into.
            added = replacement.addFolder(path);
            const FileHandle folder = vorn::files::openFolderIn(source, encoded);
            if (added.saved() && !folder.isOpen())
                added = FileSave{FileSave::NotCreated, vorn::files::errorText(errno)};
            // The nested call has already logged the failing entry, so this level only passes the
            // false on.
            if (added.saved() && !addEntries(folder.get(), sourceEntry, path, target, replacement))
                return false;
        }
        if (!added.saved()) {
            qWarning() << "copy file failed!" << target.absoluteFilePath(path) << added.error;
            return false;
        }
    }
    return true;
}

// Rolls the copy back, and says what the target reads back as.
bool undoCopy(TreeReplacement& replacement)
{
    if (replacement.rollBack())
        qWarning() << "The copy was undone: every replaced and added entry is as it was.";
    else
        qWarning() << "The copy could not be undone whole: the next start of Vorn ends what is left.";
    // False even after a full rollback, so callers can return this result directly as the failed
    // copy's.
    return false;
}

} // namespace

bool copyDir(const QString& sourceDir, const QString& targetDir)
{
    if (sourceDir.isEmpty()) {
        qWarning() << "sourceDir is empty, skipping copyDir.";
        return true;
    }
    const FileHandle source = vorn::files::openFolder(sourceDir);
    // A source that cannot be opened counts as nothing to copy, not as a failure.
    if (!source.isOpen()) {
        qWarning() << "Source directory" << sourceDir << "does not exist, skipping copyDir.";
        return true;
    }
    const FileHandle target = vorn::files::openFolder(targetDir);
    TreeReplacement replacement(target.get());
    const FileSave begun = target.isOpen() ? replacement.begin()
                                           : FileSave{FileSave::NotCreated, vorn::files::errorText(errno)};
    // No entry has been added yet, so this returns without undoCopy.
    if (!begun.saved()) {
        qWarning() << "copy file failed!" << targetDir << begun.error;
        return false;
    }
    if (!addEntries(source.get(), sourceDir, QString(), QDir(targetDir), replacement))
        return undoCopy(replacement);
    const FileSave committed = replacement.commit();
    // A failed commit is rolled back too, as it may have stopped with some entries already in
    // place.
    if (!committed.saved()) {
        qWarning() << "copy file failed!" << committed.error;
        return undoCopy(replacement);
    }
    return true;
}
