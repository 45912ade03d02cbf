#include "savefile/WholeFileSave.h"

#include <QFile>
#include <QSaveFile>

namespace vorn::files {

namespace {

constexpr qint64 copyPieceBytes = 1024 * 1024;

// The save file's commit overlooks a write that failed in its final flush
// and moves the short file into place: the flush is made and checked here.
FileSave committed(QSaveFile& file)
{
    if (!file.flush() || !file.commit())
        return {FileSave::NotWritten, file.errorString()};
    return {};
}

} // namespace

FileSave saveWholeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {FileSave::NotCreated, file.errorString()};
    if (file.write(content) != content.size())
        return {FileSave::NotWritten, file.errorString()};
    return committed(file);
}

FileSave copyWholeFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {FileSave::NotCreated, in.errorString()};
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(in.permissions()))
        return {FileSave::NotCreated, file.errorString()};
    while (!in.atEnd()) {
        const QByteArray piece = in.read(copyPieceBytes);
        if (piece.isEmpty() && in.error() != QFileDevice::NoError)
            return {FileSave::NotWritten, in.errorString()};
        if (file.write(piece) != piece.size())
            return {FileSave::NotWritten, file.errorString()};
    }
    return committed(file);
}

} // namespace vorn::files
