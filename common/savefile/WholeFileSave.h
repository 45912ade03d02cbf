#pragma once
// Replacing a file whole: the new content is written beside it and moved over
// it in one rename, so that a crash or a full disk mid-save leaves the old
// content, never a truncated file. Not saved, the new file is discarded.
// WholeFileWriter does the same for content that arrives in pieces.

#include "savefile/FileSave.h"

#include <QByteArray>
#include <QString>

namespace vorn::files {

FileSave saveWholeFile(const QString& path, const QByteArray& content);

// The same for a copy: the source's content and permissions, with the
// owner's write permission added so that the copy can be replaced again, go
// into a new file beside the target, which then replaces the target's entry
// in one rename. The source is read in pieces, never whole.
FileSave copyWholeFile(const QString& source, const QString& target);

} // namespace vorn::files
