#include "savefile/WholeFileSave.h"

#include "savefile/WholeFileWriter.h"

#include <QFile>

namespace vorn::files {

namespace {

constexpr qint64 copyPieceBytes = 1024 * 1024;

// What the file's own mode bits say; the flags for the current user are
// what it may do (root: everything), and would add bits when set.
QFileDevice::Permissions modeOf(const QFile& file)
{
    return file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

FileSave saveWholeFile(const QString& path, const QByteArray& content)
{
    WholeFileWriter file(path);
    if (const FileSave opened = file.open(); !opened.saved())
        return opened;
    file.write(content);
    return file.commit();
}

FileSave copyWholeFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {FileSave::NotCreated, in.errorString()};
    WholeFileWriter file(target);
    if (const FileSave opened = file.open(modeOf(in) | QFileDevice::WriteOwner); !opened.saved())
        return opened;
    while (!in.atEnd()) {
        const QByteArray piece = in.read(copyPieceBytes);
        if (piece.isEmpty() && in.error() != QFileDevice::NoError)
            return {FileSave::NotWritten, in.errorString()};
        if (!file.write(piece))
            break;
    }
    return file.commit();
}

} // namespace vorn::files
