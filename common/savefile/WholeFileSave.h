#pragma once
// Replacing a file whole: the new content is written beside it and moved over
// it in one rename, so that a crash or a full disk mid-save leaves the old
// content, never a truncated file. Not saved, the new file is discarded.

#include <QByteArray>
#include <QString>

namespace vorn::files {

struct FileSave {
    enum Outcome { Saved, NotCreated, NotWritten } outcome = Saved;
    QString error; // why not, when not saved
    bool saved() const { return outcome == Saved; }
};

FileSave saveWholeFile(const QString& path, const QByteArray& content);

// The same for a copy: the source's content and permissions go into a new
// file beside the target, which then replaces the target in one rename. The
// source is read in pieces, never whole.
FileSave copyWholeFile(const QString& source, const QString& target);

} // namespace vorn::files
