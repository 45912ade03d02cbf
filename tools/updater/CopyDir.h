#pragma once
// Copies a folder's tree over another one: files replace their targets,
// folders are merged. Hidden and system entries stay behind, and so do links
// to folders, which would lead the copy outside the package. A failed entry
// never stops the copy.

#include <QString>

void copyDir(const QString& sourceDir, const QString& targetDir);
