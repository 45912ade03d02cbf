#pragma once
// The compiled version of the control centre: printed at start, shown to the
// user and reported to the web service.

#include <QString>

namespace vorn::core {

inline const QString applicationVersion = QStringLiteral("1.60");

} // namespace vorn::core
