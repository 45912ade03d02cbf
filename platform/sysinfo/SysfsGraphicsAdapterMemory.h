#pragma once
// Dedicated video memory from the PCI function's "mem_info_vram_total", which
// the kernel's drivers that know it publish; unknown for the others.

#include "sysinfo/GraphicsAdapterMemory.h"

#include <QString>

namespace vorn::sysinfo {

class SysfsGraphicsAdapterMemory final : public GraphicsAdapterMemory {
public:
    explicit SysfsGraphicsAdapterMemory(const QString& root);
    std::optional<quint64> dedicatedMemoryOfFirstAdapter(quint16 vendorId) override;

private:
    QString m_root;
};

} // namespace vorn::sysinfo
