#pragma once
// The PCI display functions (class 0x03) of /sys/bus/pci/devices below a root.

#include <QList>
#include <QString>

namespace vorn::sysinfo {

struct PciFunction {
    QString path; // the function's folder, for example .../0000:01:00.0
    quint16 vendorId = 0;
    quint16 deviceId = 0;
};

// In address order.
QList<PciFunction> pciDisplayFunctions(const QString& root);

} // namespace vorn::sysinfo
