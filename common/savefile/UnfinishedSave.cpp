#include "savefile/UnfinishedSave.h"

#include "savefile/FolderHandle.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace vorn::files {

namespace {

const QByteArray namePrefix = QByteArrayLiteral(".vorn-save-");

} // namespace

QByteArray newUnfinishedSaveName()
{
    return namePrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

bool isUnfinishedSaveName(const QByteArray& name)
{
    if (!name.startsWith(namePrefix) || name.size() == namePrefix.size())
        return false;
    const QByteArray random = name.mid(namePrefix.size());
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
    });
}

UnfinishedSave::~UnfinishedSave()
{
    remove();
}

FileSave UnfinishedSave::create(int folder, std::optional<mode_t> mode)
{
    // Another process may have drawn the same name (a forked one, from the same state).
    constexpr int attempts = 8;
    FileSave created;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        created = create(folder, mode, newUnfinishedSaveName());
        if (created.saved() || errno != EEXIST)
            break;
    }
    return created;
}

FileSave UnfinishedSave::create(int folder, std::optional<mode_t> mode, const QByteArray& name)
{
    remove();
    // Shared with other writers, held whole by a sweep: a file is never
    // seen before its writer has locked it.
    ::flock(folder, LOCK_SH);
    FileHandle file(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    const int createError = errno;
    if (file.isOpen())
        ::flock(file.get(), LOCK_EX);
    ::flock(folder, LOCK_UN);
    if (!file.isOpen()) {
        errno = createError;
        return {FileSave::NotCreated, errorText(createError)};
    }
    m_folder = folder;
    m_file = std::move(file);
    m_name = name;
    m_error.clear();
    if (mode && ::fchmod(m_file.get(), *mode) != 0) {
        const FileSave failed{FileSave::NotCreated, errorText(errno)};
        remove();
        return failed;
    }
    return {};
}

bool UnfinishedSave::fail()
{
    m_error = errorText(errno);
    return false;
}

bool UnfinishedSave::write(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_file.get(), data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A short write is retried, so that the next one tells why it stopped.
        if (written <= 0)
            return fail();
        data += written;
        size -= written;
    }
    return true;
}

bool UnfinishedSave::sync()
{
    return ::fsync(m_file.get()) == 0 || fail();
}

bool UnfinishedSave::placeAs(const QByteArray& target)
{
    // Renamed before it is closed: its lock keeps a sweep away until then.
    if (::renameat(m_folder, m_name.constData(), m_folder, target.constData()) != 0)
        return fail();
    // The content is in place by now; a folder that cannot be synced cannot undo that.
    ::fsync(m_folder);
    m_file.reset();
    m_name.clear();
    return true;
}

void UnfinishedSave::keep()
{
    m_file.reset();
    m_name.clear();
}

void UnfinishedSave::remove()
{
    if (m_name.isEmpty())
        return;
    ::unlinkat(m_folder, m_name.constData(), 0);
    m_file.reset();
    m_name.clear();
}

} // namespace vorn::files
