/*
 * Hands out the installed source, or a default built on first use whose root stays fixed from then
 * on; the atomic pointer lets threads install and ask concurrently.
 */
#include "sysinfo/SystemInformation.h"

#include "sysinfo/LinuxSystemInformation.h"
#include "sysinfo/SystemRoot.h"

#include <atomic>

namespace vorn::sysinfo {

namespace {
std::atomic<SystemInformation*> installed{nullptr};
}

SystemInformation& systemInformation()
{
    static LinuxSystemInformation real(systemRoot());
    SystemInformation* information = installed.load();
    return information ? *information : real;
}

void setSystemInformation(SystemInformation* information)
{
    installed.store(information);
}

} // namespace vorn::sysinfo
