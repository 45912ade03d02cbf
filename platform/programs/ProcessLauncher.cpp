/*
 * Hands callers the installed launcher if there is one, else a single QProcessLauncher built at
 * the first call.
 */
#include "programs/ProcessLauncher.h"
#include "programs/QProcessLauncher.h"

#include "replaceable/Replaceable.h"

namespace vorn::programs {

namespace {
vorn::Replaceable<ProcessLauncher> installed;
}

ProcessLauncher& launcher()
{
    static QProcessLauncher real;
    return installed.orElse(real);
}

void setLauncher(ProcessLauncher* l)
{
    installed.replace(l);
}

} // namespace vorn::programs
