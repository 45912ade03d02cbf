#pragma once
// The machine's PCI display and audio functions from sysfs
// (ROOT/bus/pci/devices, ROOT normally "/sys"). A function is started while
// a driver is bound to it; one without a driver shows problem 28 (no driver).
// Disabling unbinds its driver, enabling asks the kernel to probe it again;
// both only where changes are allowed, otherwise they are logged and fail.
// The re-enumeration is a rescan of the bus, also only where changes are
// allowed; it fails quietly, as its callers go on whatever it answers.
// A function's driver key is the name of its bound driver; the driver's
// version is that of its kernel module, or the kernel's own for a driver
// built into the kernel or a module that carries no version.

#include "devices/DeviceManager.h"

namespace vorn::devices {

class SysfsDeviceTree final : public DeviceManager {
public:
    SysfsDeviceTree(QString root, bool changesAllowed);

    std::optional<QList<DeviceInfo>> presentDevices(DeviceClass deviceClass) override;
    bool enableNode(const QString& instanceId) override;
    bool disableNode(const QString& instanceId) override;
    bool changeProperty(const QString& instanceId, const PropertyChange& change) override;
    QString driverVersion(const QString& driverKey) override;
    bool reenumerateDevices() override;

private:
    QString devicesFolder() const;
    // The PCI address at the end of an instance ID ("PCI\VEN_..\0000:01:00.0").
    static QString slotOf(const QString& instanceId);
    bool writeControl(const QString& file, const QString& slot);

    const QString m_root;
    const bool m_changesAllowed;
};

} // namespace vorn::devices
