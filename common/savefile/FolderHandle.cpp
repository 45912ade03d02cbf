/*
 * Opens folders as descriptors and lists them. A relative path is checked as text first, then
 * walked one part at a time, each part opened in the folder before it. Failures come back as a
 * closed handle with the reason in errno.
 */
#include "savefile/FolderHandle.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>

namespace vorn::files {

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

} // namespace

FileHandle openFolder(const QString& path)
{
    return FileHandle(::open(QFile::encodeName(path).constData(), folderFlags));
}

FileHandle openFolderIn(int folder, const QByteArray& name)
{
    // O_NOFOLLOW guards only the last part of a path, so name has to be a single part.
    return FileHandle(::openat(folder, name.constData(), folderFlags | O_NOFOLLOW));
}

bool isRelativeBelow(const QString& relative)
{
    if (relative.isEmpty())
        return true;
    // The split keeps empty parts, so "/a", "a//b" and "a/" are all refused.
    const QStringList parts = relative.split(u'/');
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

FileHandle openFolderBelow(int root, const QString& relative)
{
    if (!isRelativeBelow(relative)) {
        errno = EINVAL;
        return FileHandle();
    }
    // A duplicate, because the walk closes each folder it leaves and root must stay open for the
    // caller.
    FileHandle folder(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (relative.isEmpty())
        return folder;
    const QStringList parts = relative.split(u'/');
    for (const QString& part : parts) {
        if (!folder.isOpen())
            break;
        folder = openFolderIn(folder.get(), QFile::encodeName(part));
    }
    return folder;
}

// The duplicate shares its read position with folder, hence the rewind: without it a second
// listing would start where the first ended.
QByteArrayList folderEntries(int folder)
{
    QByteArrayList names;
    // The stream owns a descriptor of its own, which closedir() closes.
    DIR* entries = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!entries)
        return names;
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace vorn::files
