#pragma once
// A file replaced whole, written piece by piece: the new content goes into a
// new file beside the target (UnfinishedSave.h), which is checked and synced,
// then renamed over the target's entry itself, and the folder is synced. The
// folder is opened once, and the target is looked at, created beside and
// renamed over relative to it. A link standing at the target is replaced as
// a link, never followed; a read-only target in a writable folder is replaced
// like any other. Not committed, the new file is removed and the target stays
// as it was.

#include "savefile/FileHandle.h"
#include "savefile/FileSave.h"
#include "savefile/UnfinishedSave.h"

#include <QByteArray>
#include <QFileDevice>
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
    // nothing is moved and the failure, with the system's reason, is returned.
    FileSave commit();
    // Drops what was written; the target stays as it was.
    void discard();

private:
    QString m_target;
    FileHandle m_folder;
    UnfinishedSave m_file;
    bool m_open = false;
    std::optional<FileSave> m_failure;
};

} // namespace vorn::files
