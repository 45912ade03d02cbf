#pragma once
// Folders opened once and worked relative to, so that what was checked is
// what is written: below an open folder no link is followed, in any part of
// a relative path.

#include "savefile/FileHandle.h"

#include <QByteArrayList>
#include <QString>

namespace vorn::files {

// The folder at path, through whatever links lie on the way to it.
FileHandle openFolder(const QString& path);
// The folder named in an open one; never a link.
FileHandle openFolderIn(int folder, const QByteArray& name);
// The folder at a relative path below root ("a/b"; empty: root itself),
// every part a plain name that is no link. Invalid when a part is not.
FileHandle openFolderBelow(int root, const QString& relative);
// Whether every part of a relative path is a plain name: not empty, ".", "..".
bool isRelativeBelow(const QString& relative);
// The entries of an open folder but "." and "..", by name.
QByteArrayList folderEntries(int folder);
// The system's text for an error number.
QString errorText(int error);

} // namespace vorn::files
