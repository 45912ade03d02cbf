#pragma once
// Copies a folder's tree over another one: files replace their targets,
// folders are merged. Each file is written beside its target and renamed
// over the target's entry itself, so that a copy that fails (a full disk)
// leaves the old file whole and a link at the target is replaced, never
// followed. Hidden and system entries stay behind, and so do links of the
// package, which would lead the copy outside it. Nothing is written outside
// the target folder, by the canonical path of the folder a file goes into.
// Before anything is copied, every entry is checked to be replaceable (its
// folder writable and inside the target folder); when one is not, nothing
// is copied.

#include <QString>

// False when an entry cannot be replaced (nothing was copied) or a file could
// not be copied (it keeps its old content).
bool copyDir(const QString& sourceDir, const QString& targetDir);
