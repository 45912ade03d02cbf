#include "savefile/UnfinishedSaveSweep.h"

#include "savefile/FolderHandle.h"
#include "savefile/TreeReplacement.h"
#include "savefile/UnfinishedSave.h"

#include <QDebug>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace vorn::files {

namespace {

// Only once its lock is free: a writer that lives holds it.
bool removeWhenLeft(int folder, const QByteArray& name, const struct stat& entry)
{
    const FileHandle file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (!file.isOpen() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(file.get(), &opened) != 0
        || opened.st_ino != entry.st_ino || opened.st_dev != entry.st_dev)
        return false;
    if (::unlinkat(folder, name.constData(), 0) != 0)
        return false;
    qWarning().noquote() << "Removed an unfinished save of" << entry.st_size << "bytes:" << QString::fromLocal8Bit(name);
    return true;
}

int sweep(int folder)
{
    // Held whole while the sweep looks here and below, no writer creates a
    // file here, and no replacement begins its journal here.
    ::flock(folder, LOCK_EX);
    int removed = 0;
    if (holdsReplacementJournal(folder)) {
        // Its staged files and the old entries they took the places of are of the pattern too.
        qWarning() << "A replacement's journal stands in the folder: its unfinished saves are left alone.";
    } else {
        const QByteArrayList names = folderEntries(folder);
        for (const QByteArray& name : names) {
            struct stat entry {};
            if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISREG(entry.st_mode) && isUnfinishedSaveName(name) && removeWhenLeft(folder, name, entry))
                ++removed;
        }
        for (const QByteArray& name : names) {
            const FileHandle below = openFolderIn(folder, name);
            if (below.isOpen())
                removed += sweep(below.get());
        }
    }
    ::flock(folder, LOCK_UN);
    return removed;
}

} // namespace

int removeUnfinishedSaves(const QString& folder)
{
    const FileHandle root = openFolder(folder);
    return root.isOpen() ? sweep(root.get()) : 0;
}

} // namespace vorn::files
