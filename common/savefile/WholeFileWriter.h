#pragma once
// A file replaced whole, written piece by piece: the new content goes into a
// new file beside the target, which is flushed, checked and synced, then
// renamed over the target's entry itself. A link standing at the target is
// replaced as a link, never followed; a read-only target in a writable
// folder is replaced like any other. Not committed, the new file is removed
// and the target stays as it was.

#include "savefile/FileSave.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace vorn::files {

class WholeFileWriter {
public:
    explicit WholeFileWriter(QString target);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Creates the new file beside the target. Its permissions: the given
    // ones, else those of the regular file the target is, else the default
    // of a new file (the process's umask applies).
    FileSave open(std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    // Appends a piece; false (and the save fails) when not all of it went.
    bool write(const QByteArray& piece);
    // Puts the new content in the target's place; after a failed write
    // nothing is moved and the failure is returned.
    FileSave commit();
    // Drops what was written; the target stays as it was.
    void discard();

private:
    QString m_target;
    QFile m_file;
    std::optional<FileSave> m_failure;
};

} // namespace vorn::files
