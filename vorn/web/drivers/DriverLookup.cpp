/*
 * Answers questions about display adapters and driver versions from lists of the devices present.
 * The adapter checks read one list and compare descriptions. A version lookup takes more steps:
 * enumerate the devices again, find an instance ID by description, find that device in a second
 * list to get its driver key, then ask for the version under that key. Each step can come up
 * empty, and the two version functions differ in how they match a name and in what they return
 * then.
 */
#include "web/drivers/DriverLookup.h"

#include "devices/DeviceManager.h"

#include <QDebug>
#include <QList>

#include <optional>

namespace vorn::web {

namespace {

using vorn::devices::DeviceClass;
using vorn::devices::DeviceInfo;

const QString notFound = QStringLiteral("Not found");
const char* const separator = "-------------------                                    -----------------------------";
const char* const noIntelSeparator =
    "-------------------no intel                                    -----------------------------";

QDebug log()
{
    return qDebug().noquote().nospace();
}

// No value means that the list could not be had, which is different from an empty list, where no
// such device is present. Callers have to test for it before they loop.
std::optional<QList<DeviceInfo>> presentDevices(DeviceClass deviceClass)
{
    return vorn::devices::deviceManager().presentDevices(deviceClass);
}

// The devices enumerated afresh before a lookup, so that one installed or
// changed just now is found; whatever the answer, the lookup goes on.
void reenumerate()
{
    vorn::devices::deviceManager().reenumerateDevices();
}

// A device whose description cannot be read counts as no device.
bool readableDescription(const DeviceInfo& device)
{
    if (!device.description.isEmpty())
        return true;
    qDebug() << "Failed to get device name.";
    return false;
}

// Windows translates this description, so the English and the Chinese wording are both tried.
// "Microsoft Basic Display Adapter" matches by its last three words, in any letter case.
bool isBasicDisplayAdapter(const QString& description)
{
    return description.contains(QStringLiteral("Basic Display Adapter"), Qt::CaseInsensitive)
        || description.contains(QStringLiteral("基本显示适配器"), Qt::CaseInsensitive);
}

// The instance ID of the first device (in the layer's order) with a readable
// instance ID whose description matches; empty when there is none, no value
// when there is no list.
template <typename Match>
std::optional<QString> findDeviceInstanceId(Match matches)
{
    const auto devices = presentDevices(DeviceClass::All);
    if (!devices)
        return std::nullopt;
    for (const DeviceInfo& device : *devices) {
        // A matching device without an instance ID is passed over and the search goes on, because
        // the ID is what driverKeyOf needs to find the device again.
        if (!device.description.isEmpty() && matches(device.description) && !device.instanceId.isEmpty())
            return device.instanceId;
    }
    return QString();
}

// Either key is filled and failure is null, or key is empty and failure says why. Callers test
// failure first.
struct DriverKey {
    QString key;
    // Why there is none: the text that stands in the key's place.
    const char* failure = nullptr;
};

// The device opened again by its instance ID in a new list, and its driver key.
DriverKey driverKeyOf(const QString& instanceId)
{
    const auto devices = presentDevices(DeviceClass::All);
    if (!devices)
        return {{}, "Unable to get device information set!"};
    for (const DeviceInfo& device : *devices) {
        // The comparison is exact, as the ID was taken unchanged from an earlier list. A device
        // that has gone between the two lists ends at the last return.
        if (device.instanceId != instanceId)
            continue;
        if (device.driverKey.isEmpty())
            return {{}, "No driver key path found!"};
        return {device.driverKey, nullptr};
    }
    return {{}, "Device instanceIdWChar not found!"};
}

// Used for the log line only; the version is asked for with the bare driver key.
QString classKeyPath(const QString& driverKey)
{
    return QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\%1").arg(driverKey);
}

} // namespace

bool hasIntelAndBasicDisplayAdapter()
{
    qDebug() << separator;
    const auto adapters = presentDevices(DeviceClass::DisplayAdapters);
    if (!adapters) {
        qDebug() << "Failed to get device information set.";
        qDebug() << separator;
        return false;
    }
    for (const DeviceInfo& adapter : *adapters) {
        if (!readableDescription(adapter))
            continue;
        if (!adapter.description.contains(QStringLiteral("Intel"), Qt::CaseInsensitive)) {
            qDebug().noquote() << "Device found:" << adapter.description;
            continue;
        }
        // Only the first Intel adapter counts; the basic one may stand anywhere in the list.
        qDebug().noquote() << "Found Intel device:" << adapter.description;
        // Starts again from the head of the list, so a basic adapter listed before the Intel one
        // is found too. With Basic, Intel the outer loop skips the first entry, stops at the
        // second, and this loop then returns true at the first.
        for (const DeviceInfo& other : *adapters) {
            if (readableDescription(other) && isBasicDisplayAdapter(other.description)) {
                qDebug().noquote() << "Found a Basic Display Adapter:" << other.description;
                qDebug() << separator;
                return true;
            }
        }
        qDebug() << separator;
        return false;
    }
    qDebug() << noIntelSeparator;
    return false;
}

// Stops at the second match. For Intel, Basic, Basic the count goes 0, 1, 2 and the answer is true
// at the third adapter; with a single basic adapter the loop runs out at 1 and gives false.
bool hasMultipleBasicDisplayAdapters()
{
    const auto adapters = presentDevices(DeviceClass::DisplayAdapters);
    if (!adapters) {
        qDebug() << "Failed to get device information set.";
        return false;
    }
    int count = 0;
    for (const DeviceInfo& adapter : *adapters) {
        if (!readableDescription(adapter) || !isBasicDisplayAdapter(adapter.description))
            continue;
        qDebug().noquote() << "Found a Basic Display Adapter:" << adapter.description;
        if (++count == 2)
            return true;
    }
    return false;
}

// Needs the whole description to match, apart from letter case. "Not found" means no usable
// device, while an empty text means that the device is there but has no driver key or no version.
QString driverVersionOf(const QString& driverNameToFind)
{
    reenumerate();
    // A missing list and a list without a match are merged into an empty ID here, so both end as
    // "Not found".
    const QString instanceId = findDeviceInstanceId([&](const QString& description) {
        return description.compare(driverNameToFind, Qt::CaseInsensitive) == 0;
    }).value_or(QString());
    if (instanceId.isEmpty()) {
        log() << "DriverName: " << driverNameToFind << " Driver InstanceId not found.";
        return notFound;
    }
    const DriverKey driver = driverKeyOf(instanceId);
    // Without a key the reason is logged in the key's place at the end of the registry path.
    log() << "DriverName: " << driverNameToFind << " DriverKeyPath: "
          << classKeyPath(driver.failure ? QString::fromLatin1(driver.failure) : driver.key);
    const QString version = driver.failure ? QString() : vorn::devices::deviceManager().driverVersion(driver.key);
    if (version.isEmpty()) {
        log() << "DriverName: " << driverNameToFind << " Driver version not found.";
        return {};
    }
    log() << "DriverName: " << driverNameToFind << " Driver Version:" << version;
    return version;
}

// Matches part of a description, so the first device in the list wins if several contain the text.
// The missing list is kept apart from the missing device only for the log: the first returns
// silently, the second writes a line.
QString vornDriverVersionOf(const QString& driverNameToFind)
{
    reenumerate();
    const std::optional<QString> instanceId = findDeviceInstanceId([&](const QString& description) {
        return description.contains(driverNameToFind, Qt::CaseInsensitive);
    });
    if (!instanceId)
        return notFound;
    if (instanceId->isEmpty()) {
        log() << "VornDriverName:" << driverNameToFind << " Driver InstanceId not found.";
        return notFound;
    }
    const DriverKey driver = driverKeyOf(*instanceId);
    if (driver.failure)
        return notFound;
    const QString version = vorn::devices::deviceManager().driverVersion(driver.key);
    if (version.isEmpty()) {
        log() << "VornDriverName:" << driverNameToFind << " Driver version not found.";
        return notFound;
    }
    log() << "VornDriverName:" << driverNameToFind << " Driver version is " << version;
    return version;
}

} // namespace vorn::web
