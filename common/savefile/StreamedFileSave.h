#pragma once
// Replacing a file whole from content that comes in pieces (a download),
// when the file's name is known only once the first piece comes: the whole-
// file writer for the path given at open, which the holder keeps with the
// reason a save failed. Discarded, failed or never committed, the new file
// goes and what stood under the name stays.

#include "savefile/FileSave.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace vorn::files {

class WholeFileWriter;

class StreamedFileSave {
public:
    StreamedFileSave();
    ~StreamedFileSave();
    StreamedFileSave(const StreamedFileSave&) = delete;
    StreamedFileSave& operator=(const StreamedFileSave&) = delete;

    // Begins the new file for path (one begun before is discarded); false
    // when it cannot be created.
    bool open(const QString& path);
    bool isOpen() const;
    // False when the piece could not be written, or nothing is open.
    bool write(const QByteArray& piece);
    // Whether opening or a write has failed since the last open.
    bool failed() const;
    // The pieces replace the file whole: Saved, or why not (NotCreated when
    // it could not be created or was never begun, NotWritten when a write or
    // the final flush failed). The new file is gone afterwards either way.
    FileSave commit();
    // What has been written goes; the file stays as it was.
    void discard();

private:
    std::unique_ptr<WholeFileWriter> m_file;
    // Why the file begun last is not being written.
    std::optional<FileSave> m_failure;
};

} // namespace vorn::files
