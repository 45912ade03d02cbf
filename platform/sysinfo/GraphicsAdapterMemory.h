#pragma once
// The dedicated video memory of a display adapter, as the device layer knows
// it. The control centre asks only for the first adapter of one vendor.

#include <QtGlobal>

#include <optional>

namespace vorn::sysinfo {

class GraphicsAdapterMemory {
public:
    virtual ~GraphicsAdapterMemory() = default;
    // Bytes of dedicated memory of the first display adapter with this PCI
    // vendor id; none when there is no such adapter or its memory is unknown.
    virtual std::optional<quint64> dedicatedMemoryOfFirstAdapter(quint16 vendorId) = 0;
};

// The source the programs use: the PCI functions below systemRoot() unless
// a test or the device layer installs another.
GraphicsAdapterMemory& graphicsAdapterMemory();
// Installs a source (nullptr restores the default). Not owned.
void setGraphicsAdapterMemory(GraphicsAdapterMemory* memory);

} // namespace vorn::sysinfo
