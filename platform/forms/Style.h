#pragma once
// The window library's style hook: the program's style sheet, applied to
// the whole application; a sheet that cannot be read leaves the plain look.

#include <QString>

namespace vorn::forms {

// False when the sheet cannot be read.
bool applyStyle(const QString& resource);

} // namespace vorn::forms
