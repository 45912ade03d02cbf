/*
 * Hands out the object last installed, or, while that is null, a sysfs reader that the first call
 * builds from systemRoot() even if another is installed.
 */
#include "sysinfo/GraphicsAdapterMemory.h"

#include "sysinfo/SysfsGraphicsAdapterMemory.h"
#include "sysinfo/SystemRoot.h"

#include <atomic>

namespace vorn::sysinfo {

namespace {
std::atomic<GraphicsAdapterMemory*> installed{nullptr};
}

GraphicsAdapterMemory& graphicsAdapterMemory()
{
    static SysfsGraphicsAdapterMemory real(systemRoot());
    GraphicsAdapterMemory* memory = installed.load();
    return memory ? *memory : real;
}

void setGraphicsAdapterMemory(GraphicsAdapterMemory* memory)
{
    installed.store(memory);
}

} // namespace vorn::sysinfo
