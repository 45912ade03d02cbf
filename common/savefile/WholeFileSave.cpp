#include "savefile/WholeFileSave.h"

#include <QSaveFile>

namespace vorn::files {

FileSave saveWholeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {FileSave::NotCreated, file.errorString()};
    // The save file's commit overlooks a write that failed in its final flush
    // and moves the short file into place: the flush is made and checked here.
    // Not committed, the new file is discarded.
    if (file.write(content) != content.size() || !file.flush())
        return {FileSave::NotWritten, file.errorString()};
    if (!file.commit())
        return {FileSave::NotWritten, file.errorString()};
    return {};
}

} // namespace vorn::files
