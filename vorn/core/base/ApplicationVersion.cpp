#include "core/base/ApplicationVersion.h"

// The project's version; the sample data's application update is the same
// program built with the newer version it offers, its own copy of this file
// linked ahead of the library's.
#ifndef VORN_APPLICATION_VERSION
#define VORN_APPLICATION_VERSION "1.60"
#endif

namespace vorn::core {

QString applicationVersion()
{
    return QStringLiteral(VORN_APPLICATION_VERSION);
}

} // namespace vorn::core
