/*
 * Saves a file whole through an UnfinishedSave held in the target's folder. open() settles the
 * mode and creates the new file, write() appends to it, and commit() syncs it and renames it over
 * the target. The first failure is kept in m_failure, so later writes do nothing and commit()
 * returns it instead of moving anything. Each commit ends in discard(), so another save needs a
 * new open().
 */
#include "savefile/WholeFileWriter.h"

#include "savefile/FolderHandle.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace vorn::files {

namespace {

// Owner and user flags fall on the same owner bits: ReadOwner, WriteUser and ReadGroup together
// give 0640.
mode_t modeBits(QFileDevice::Permissions permissions)
{
    const struct {
        QFileDevice::Permission permission;
        mode_t mode;
    } bits[]{
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadUser, S_IRUSR},  {QFileDevice::WriteUser, S_IWUSR},  {QFileDevice::ExeUser, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH},
    };
    mode_t mode = 0;
    for (const auto& bit : bits) {
        if (permissions.testFlag(bit.permission))
            mode |= bit.mode;
    }
    return mode;
}

} // namespace

WholeFileWriter::WholeFileWriter(QString target)
    : m_target(std::move(target))
{
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

FileSave WholeFileWriter::open(std::optional<QFileDevice::Permissions> permissions)
{
    discard();
    const QFileInfo target(m_target);
    m_folder = openFolder(target.absolutePath());
    if (!m_folder.isOpen())
        return {FileSave::NotCreated, errorText(errno)};
    const QByteArray name = QFile::encodeName(target.fileName());
    // A path that ends in a separator names a folder, never a file in it.
    if (name.isEmpty())
        return {FileSave::NotCreated, errorText(EISDIR)};
    std::optional<mode_t> mode;
    if (permissions)
        mode = modeBits(*permissions);
    struct stat entry {};
    if (::fstatat(m_folder.get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        // A folder is never replaced by a file (nor is the name of a folder one).
        if (S_ISDIR(entry.st_mode))
            return {FileSave::NotCreated, errorText(EISDIR)};
        // Only the permission bits are taken over, so a target of mode 04755 gives 0755. A link's
        // own mode is passed over and the default applies.
        if (!mode && S_ISREG(entry.st_mode))
            mode = entry.st_mode & 0777;
    }
    const FileSave created = m_file.create(m_folder.get(), mode);
    m_open = created.saved();
    m_failure.reset();
    return created;
}

bool WholeFileWriter::write(const QByteArray& piece)
{
    if (m_failure)
        return false;
    if (!m_open || !m_file.write(piece.constData(), piece.size())) {
        m_failure = FileSave{FileSave::NotWritten, m_open ? m_file.error() : QStringLiteral("not open")};
        return false;
    }
    return true;
}

FileSave WholeFileWriter::commit()
{
    if (!m_failure && !m_open)
        m_failure = FileSave{FileSave::NotWritten, QStringLiteral("not open")};
    // A write that failed on its way to the disk would otherwise go unseen.
    if (!m_failure && !m_file.sync())
        m_failure = FileSave{FileSave::NotWritten, m_file.error()};
    if (!m_failure && !m_file.placeAs(QFile::encodeName(QFileInfo(m_target).fileName())))
        m_failure = FileSave{FileSave::NotWritten, m_file.error()};
    // Taken out before the clean-up, so that a failure is reported once. After a successful rename
    // the file has no name left, and discard() removes nothing.
    const std::optional<FileSave> failure = std::exchange(m_failure, std::nullopt);
    discard();
    return failure.value_or(FileSave{});
}

void WholeFileWriter::discard()
{
    // The file goes before the folder is closed: it is unlinked through the folder's descriptor,
    // which UnfinishedSave does not own.
    m_file.remove();
    m_open = false;
    m_folder.reset();
}

} // namespace vorn::files
