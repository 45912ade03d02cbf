#pragma once
// What the updater checks of a downloaded file before anything is deleted or
// flashed with it: a plain name inside its folder, a readable regular file,
// and for archives one that 7-Zip reads through without error. Each refusal
// is logged with its reason.

#include <QString>

namespace vorn::web {

// folder + "/" + name is a plain package file name of a non-empty regular
// file that can be read (a link is refused: it could lead out of the folder).
bool isUsableImage(const QString& folder, const QString& name);

// The same, and "./7z/7z.exe" tests the archive without error within its time.
bool isReadableArchive(const QString& folder, const QString& name);

} // namespace vorn::web
