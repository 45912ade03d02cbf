#include "savefile/WholeFileWriter.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace vorn::files {

namespace {

// Hidden and short whatever the target's name, so that it fits beside any
// name a file system takes; the random part keeps two saves apart.
QString newFilePath(const QString& folder)
{
    return folder + QStringLiteral("/.vorn-save-")
        + QString::number(QRandomGenerator::global()->generate64(), 36);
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
    const QFileInfo target(m_target);
    // A folder is never replaced by a file (nor is the name of a folder one).
    if (target.isDir() && !target.isSymLink())
        return {FileSave::NotCreated, QStringLiteral("Is a directory")};
    if (!permissions && target.isFile() && !target.isSymLink())
        permissions = target.permissions();
    // Always a file of its own making, never one that stood there, nor
    // through a link: the open fails rather than open what exists.
    m_file.setFileName(newFilePath(target.absolutePath()));
    // Unbuffered: a piece that does not fit fails at its own write.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const FileSave failed{FileSave::NotCreated, m_file.errorString()};
        m_file.setFileName(QString());
        return failed;
    }
    if (permissions && !m_file.setPermissions(*permissions)) {
        const FileSave failed{FileSave::NotCreated, m_file.errorString()};
        discard();
        return failed;
    }
    m_failure.reset();
    return {};
}

bool WholeFileWriter::write(const QByteArray& piece)
{
    if (m_failure)
        return false;
    if (!m_file.isOpen() || m_file.write(piece) != piece.size()) {
        m_failure = FileSave{FileSave::NotWritten, m_file.errorString()};
        return false;
    }
    return true;
}

FileSave WholeFileWriter::commit()
{
    if (!m_failure && !m_file.isOpen())
        m_failure = FileSave{FileSave::NotWritten, QStringLiteral("not open")};
    // A write that failed in the final flush would otherwise go unseen.
    if (!m_failure && (!m_file.flush() || ::fsync(m_file.handle()) != 0))
        m_failure = FileSave{FileSave::NotWritten, m_file.errorString()};
    if (m_failure) {
        const FileSave failed = *m_failure;
        discard();
        return failed;
    }
    m_file.close();
    // rename() replaces the entry at the target, whatever it is or points to.
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_target).constData()) != 0) {
        const FileSave failed{FileSave::NotWritten, QString::fromLocal8Bit(std::strerror(errno))};
        discard();
        return failed;
    }
    m_file.setFileName(QString());
    return {};
}

void WholeFileWriter::discard()
{
    if (m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_file.remove();
    m_file.setFileName(QString());
}

} // namespace vorn::files
