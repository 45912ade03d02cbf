#pragma once
// The device-setup layer: the present devices (display adapters, or every
// class) with what the graphics-card code and the driver list read of them,
// the version of a device's driver, the three ways it changes a device:
// enabling or disabling its node, or a property-change request, and a fresh
// enumeration of the devices. A list that cannot be obtained is no list
// (std::nullopt).

#include <QList>
#include <QString>

#include <optional>

namespace vorn::devices {

inline constexpr unsigned DN_STARTED = 0x8;
inline constexpr unsigned DN_HAS_PROBLEM = 0x400;

inline constexpr int DIF_PROPERTYCHANGE = 0x12;
inline constexpr int DICS_ENABLE = 1;
inline constexpr int DICS_DISABLE = 2;
inline constexpr int DICS_FLAG_GLOBAL = 1;

enum class DeviceClass { DisplayAdapters, All };

struct DeviceInfo {
    QString description;
    QString hardwareId; // the first of the hardware-ID list
    QString instanceId;
    bool statusReadable = true;
    unsigned status = 0; // DN_* flags
    int problem = 0;     // meaningful with DN_HAS_PROBLEM
    // Where the device's driver keeps its records (its "DriverVersion"
    // among them); empty when no driver is bound.
    QString driverKey;
};

// A device-state change as requested through the class installer.
struct PropertyChange {
    int installFunction = DIF_PROPERTYCHANGE;
    int stateChange = DICS_ENABLE;
    int scope = DICS_FLAG_GLOBAL;
    int hwProfile = 0;
};

class DeviceManager {
public:
    virtual ~DeviceManager() = default;
    virtual std::optional<QList<DeviceInfo>> presentDevices(DeviceClass deviceClass) = 0;
    // true when the node changed state.
    virtual bool enableNode(const QString& instanceId) = 0;
    virtual bool disableNode(const QString& instanceId) = 0;
    virtual bool changeProperty(const QString& instanceId, const PropertyChange& change) = 0;
    // The "DriverVersion" recorded under a driver key; empty when there is none.
    virtual QString driverVersion(const QString& driverKey) = 0;
    // Has the devices enumerated afresh and returns once that is done; true
    // when it was.
    virtual bool reenumerateDevices() = 0;
};

// "VORN_DEVICES" picks the back end: "sysfs" the machine's PCI tree (its
// changes only where "VORN_DEVICE_CONTROL" is on), otherwise the JSON tree
// named by "VORN_DEVICE_TREE" (none: an empty tree; the simulated PC's is
// sim/pc/device-tree.json). A test may install another (nullptr restores
// it; not owned).
DeviceManager& deviceManager();
void setDeviceManager(DeviceManager* manager);

} // namespace vorn::devices
