// The process-wide sources of system facts: a test (or a later layer) may
// install its own; otherwise the Linux ones below the system root answer.

#include "sysinfo/GraphicsAdapterMemory.h"
#include "sysinfo/LinuxSystemInformation.h"
#include "sysinfo/SysfsGraphicsAdapterMemory.h"
#include "sysinfo/SystemInformation.h"
#include "sysinfo/SystemRoot.h"

#include "replaceable/Replaceable.h"

namespace vorn::sysinfo {

namespace {

vorn::Replaceable<SystemInformation> installedInformation;
vorn::Replaceable<GraphicsAdapterMemory> installedMemory;

template <typename Default, typename Source>
Source& installedOr(const vorn::Replaceable<Source>& installed)
{
    static Default real(systemRoot());
    return installed.orElse(real);
}

} // namespace

SystemInformation& systemInformation()
{
    return installedOr<LinuxSystemInformation>(installedInformation);
}

void setSystemInformation(SystemInformation* information)
{
    installedInformation.replace(information);
}

GraphicsAdapterMemory& graphicsAdapterMemory()
{
    return installedOr<SysfsGraphicsAdapterMemory>(installedMemory);
}

void setGraphicsAdapterMemory(GraphicsAdapterMemory* memory)
{
    installedMemory.replace(memory);
}

} // namespace vorn::sysinfo
