#pragma once
// Whether a folder, reached through whatever links lie on its way, is the
// given root or lies below it: where a copy may write, decided by the
// canonical paths rather than by how the path is spelt.

#include <QString>

namespace vorn::files {

// False when either does not exist.
bool isFolderInside(const QString& folder, const QString& root);

} // namespace vorn::files
