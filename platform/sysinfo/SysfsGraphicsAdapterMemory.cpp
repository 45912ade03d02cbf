/*
 * Finds the vendor's first display function in address order and reads the memory attribute in its
 * folder, anew on every call.
 */
#include "sysinfo/SysfsGraphicsAdapterMemory.h"

#include "sysinfo/PciDisplayFunctions.h"
#include "sysinfo/SystemRoot.h"

namespace vorn::sysinfo {

SysfsGraphicsAdapterMemory::SysfsGraphicsAdapterMemory(const QString& root)
    : m_root(root)
{
}

std::optional<quint64> SysfsGraphicsAdapterMemory::dedicatedMemoryOfFirstAdapter(quint16 vendorId)
{
    for (const PciFunction& function : pciDisplayFunctions(m_root)) {
        if (function.vendorId != vendorId)
            continue;
        bool ok = false;
        const quint64 bytes = readTrimmed(function.path + QStringLiteral("/mem_info_vram_total")).toULongLong(&ok);
        // The search ends here even when the file is missing or not a number; a second adapter of
        // the vendor is not tried.
        return ok ? std::optional<quint64>(bytes) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace vorn::sysinfo
