#pragma once
// Names of PCI vendors and devices from the pci.ids list, shaped the way the
// system names display adapters ("NVIDIA GeForce RTX 4060 Ti",
// "Intel UHD Graphics 770").

#include <QString>

namespace vorn::sysinfo {

// The pci.ids file below the root ("/usr/share/misc/pci.ids", else
// "/usr/share/hwdata/pci.ids"); empty when there is none.
QString pciIdsPath(const QString& root);

// The adapter's name: the vendor's short name and the device's marketing
// name, falling back to the hexadecimal ids for what the list does not know.
QString pciDeviceName(const QString& pciIdsFile, quint16 vendorId, quint16 deviceId);

} // namespace vorn::sysinfo
