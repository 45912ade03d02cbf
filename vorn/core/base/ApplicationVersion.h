#pragma once
// The compiled version of the control centre: printed at start, shown to the
// user and reported to the web service.

#include <QString>

namespace vorn::core {

QString applicationVersion();

} // namespace vorn::core
