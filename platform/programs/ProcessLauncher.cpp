#include "programs/ProcessLauncher.h"
#include "programs/QProcessLauncher.h"

#include <atomic>

namespace vorn::programs {

namespace {
std::atomic<ProcessLauncher*> installed{nullptr};
}

ProcessLauncher& launcher()
{
    static QProcessLauncher real;
    ProcessLauncher* l = installed.load();
    return l ? *l : real;
}

void setLauncher(ProcessLauncher* l)
{
    installed.store(l);
}

} // namespace vorn::programs
