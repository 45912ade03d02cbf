#pragma once
// Replacing a file whole: the new content is written beside it and moved over
// it in one rename, so that a crash or a full disk mid-save leaves the old
// content, never a truncated file.

#include <QByteArray>
#include <QString>

namespace vorn::files {

struct FileSave {
    enum Outcome { Saved, NotCreated, NotWritten } outcome = Saved;
    QString error; // why not, when not saved
    bool saved() const { return outcome == Saved; }
};

FileSave saveWholeFile(const QString& path, const QByteArray& content);

} // namespace vorn::files
