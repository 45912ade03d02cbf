#pragma once
// Copies a folder's tree over another one as one replacement
// (savefile/TreeReplacement.h): files replace their targets, folders are
// merged, and only once every new file has been written and synced beside its
// target do they take their places. When any entry fails, every entry the
// copy replaced or added is put back as it was. Both folders are opened once
// and worked relative to; below them no link is followed, so nothing is
// written outside the target folder, and a link at a target file is replaced,
// never followed. Hidden entries stay behind, and so do links of the package,
// which would lead the copy outside it.

#include <QString>

// False when an entry could not be copied: then the target is as it was, or,
// where it could not be put back whole, left for the next start of Vorn to end.
bool copyDir(const QString& sourceDir, const QString& targetDir);
