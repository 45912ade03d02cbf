#pragma once
// Copies a folder's tree over another one: files replace their targets,
// folders are merged. Each file is written beside its target and renamed
// over it, so that a copy that fails (a full disk) leaves the old file whole.
// Hidden and system entries stay behind, and so do links, which would lead
// the copy outside the package. A failed entry never stops the copy.

#include <QString>

// False when a file could not be copied (it keeps its old content).
bool copyDir(const QString& sourceDir, const QString& targetDir);
