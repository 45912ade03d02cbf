// The process-wide sources of system facts: a test (or a later layer) may
// install its own; otherwise the Linux ones below the system root answer.

#include "sysinfo/GraphicsAdapterMemory.h"
#include "sysinfo/LinuxSystemInformation.h"
#include "sysinfo/SysfsGraphicsAdapterMemory.h"
#include "sysinfo/SystemInformation.h"
#include "sysinfo/SystemRoot.h"

#include <atomic>

namespace vorn::sysinfo {

namespace {

std::atomic<SystemInformation*> installedInformation{nullptr};
std::atomic<GraphicsAdapterMemory*> installedMemory{nullptr};

template <typename Default, typename Source>
Source& installedOr(const std::atomic<Source*>& installed)
{
    static Default real(systemRoot());
    Source* source = installed.load();
    return source ? *source : real;
}

} // namespace

SystemInformation& systemInformation()
{
    return installedOr<LinuxSystemInformation>(installedInformation);
}

void setSystemInformation(SystemInformation* information)
{
    installedInformation.store(information);
}

GraphicsAdapterMemory& graphicsAdapterMemory()
{
    return installedOr<SysfsGraphicsAdapterMemory>(installedMemory);
}

void setGraphicsAdapterMemory(GraphicsAdapterMemory* memory)
{
    installedMemory.store(memory);
}

} // namespace vorn::sysinfo
