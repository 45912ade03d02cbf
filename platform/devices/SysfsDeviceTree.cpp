/*
 * Reads the PCI functions from the folders under m_root at each call and keeps no device state of
 * its own. presentDevices ends each instance ID with the function's slot name; slotOf takes the
 * slot out again when a change is asked for, and the slot is what goes into the kernel's control
 * files. Enabling, disabling and property changes pass through writeControl, which holds the
 * permission and address checks, while the bus rescan checks the permission itself.
 */
#include "devices/SysfsDeviceTree.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

namespace vorn::devices {

namespace {

constexpr int kNoDriverProblem = 28;

// Gives an empty string for a file that is missing or cannot be opened, so callers treat an absent
// attribute, such as a label, like an empty one. The trim drops the newline that ends a sysfs
// value.
QString readLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine()).trimmed();
}

// "0x10de" -> "10DE".
QString hexId(const QString& text)
{
    return text.mid(2).toUpper();
}

QString vendorName(const QString& vendor)
{
    if (vendor == QLatin1String("10DE"))
        return QStringLiteral("NVIDIA");
    if (vendor == QLatin1String("1002"))
        return QStringLiteral("AMD");
    if (vendor == QLatin1String("8086"))
        return QStringLiteral("Intel");
    return QStringLiteral("VEN_") + vendor;
}

// PCI class 0x03xxxx: display controllers; 0x0403xx: HD audio.
bool isDisplay(const QString& pciClass)
{
    return pciClass.startsWith(QLatin1String("0x03"));
}

bool isAudio(const QString& pciClass)
{
    return pciClass.startsWith(QLatin1String("0x0403"));
}

} // namespace

SysfsDeviceTree::SysfsDeviceTree(QString root, bool changesAllowed)
    : m_root(std::move(root))
    , m_changesAllowed(changesAllowed)
{
}

QString SysfsDeviceTree::devicesFolder() const
{
    return m_root + QStringLiteral("/bus/pci/devices");
}

std::optional<QList<DeviceInfo>> SysfsDeviceTree::presentDevices(DeviceClass deviceClass)
{
    const QDir folder(devicesFolder());
    if (!folder.exists()) {
        qWarning().noquote() << "no PCI device folder at" << folder.path();
        return std::nullopt;
    }
    QList<DeviceInfo> devices;
    // Sorted by slot name, so the order stays the same between calls while the devices do.
    for (const QString& slot : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder.filePath(slot);
        const QString pciClass = readLine(path + QStringLiteral("/class"));
        const bool display = isDisplay(pciClass);
        // Class 0x030000 passes for either request, 0x040300 only for All, and 0x020000 for
        // neither; an unreadable class is empty and is skipped as well.
        if (!display && !(deviceClass == DeviceClass::All && isAudio(pciClass)))
            continue;
        const QString vendor = hexId(readLine(path + QStringLiteral("/vendor")));
        const QString device = hexId(readLine(path + QStringLiteral("/device")));
        // Device first, then vendor: 0x1234 and 0x10de give SUBSYS_123410DE.
        const QString subsystem = hexId(readLine(path + QStringLiteral("/subsystem_device")))
            + hexId(readLine(path + QStringLiteral("/subsystem_vendor")));
        const QString label = readLine(path + QStringLiteral("/label"));
        DeviceInfo info;
        info.hardwareId = QStringLiteral("PCI\\VEN_%1&DEV_%2&SUBSYS_%3").arg(vendor, device, subsystem);
        info.instanceId = QStringLiteral("PCI\\VEN_%1&DEV_%2\\%3").arg(vendor, device, slot);
        info.description = !label.isEmpty() ? label
            : display ? QStringLiteral("%1 Display Adapter %2").arg(vendorName(vendor), device)
                      : QStringLiteral("%1 High Definition Audio %2").arg(vendorName(vendor), device);
        // In sysfs this is a link to the bound driver's folder, and exists() follows it. The last
        // part of the resolved path, for example nvidia, becomes the driver key.
        const QFileInfo driver(path + QStringLiteral("/driver"));
        const bool started = driver.exists();
        info.status = started ? DN_STARTED : DN_HAS_PROBLEM;
        info.problem = started ? 0 : kNoDriverProblem;
        if (started)
            info.driverKey = QFileInfo(driver.canonicalFilePath()).fileName();
        devices.append(info);
    }
    return devices;
}

QString SysfsDeviceTree::slotOf(const QString& instanceId)
{
    // PCI\VEN_10DE&DEV_2803\0000:01:00.0 gives 0000:01:00.0. Text without a backslash comes back
    // whole and is left for writeControl to judge.
    return instanceId.section(QLatin1Char('\\'), -1);
}

bool SysfsDeviceTree::writeControl(const QString& file, const QString& slot)
{
    if (!m_changesAllowed) {
        qWarning().noquote() << "device change not allowed on this installation:" << file << slot;
        return false;
    }
    // The slot must be a PCI address of this tree, so no other file can be written.
    static const QRegularExpression pciAddress(QStringLiteral("^[0-9a-f]{4}:[0-9a-f]{2}:[0-9a-f]{2}\\.[0-7]$"));
    if (!pciAddress.match(slot).hasMatch() || !QFileInfo::exists(devicesFolder() + QLatin1Char('/') + slot)) {
        qWarning().noquote() << "no such PCI device:" << slot;
        return false;
    }
    QFile control(file);
    if (!control.open(QIODevice::WriteOnly) || control.write(slot.toLatin1()) != slot.size()) {
        qWarning().noquote() << "writing" << slot << "to" << file << "failed:" << control.errorString();
        return false;
    }
    return true;
}

bool SysfsDeviceTree::enableNode(const QString& instanceId)
{
    // What came of the probe shows in the next presentDevices, which looks for the driver link
    // afresh.
    return writeControl(m_root + QStringLiteral("/bus/pci/drivers_probe"), slotOf(instanceId));
}

bool SysfsDeviceTree::disableNode(const QString& instanceId)
{
    const QString slot = slotOf(instanceId);
    // The path is built from an unchecked slot, but writeControl opens it only after its checks.
    // With no driver bound there is no driver folder, so the open fails.
    return writeControl(devicesFolder() + QLatin1Char('/') + slot + QStringLiteral("/driver/unbind"), slot);
}

bool SysfsDeviceTree::reenumerateDevices()
{
    if (!m_changesAllowed)
        return false;
    QFile rescan(m_root + QStringLiteral("/bus/pci/rescan"));
    return rescan.open(QIODevice::WriteOnly) && rescan.write("1") == 1;
}

bool SysfsDeviceTree::changeProperty(const QString& instanceId, const PropertyChange& change)
{
    // hwProfile plays no part, and a request refused in this method leaves no log line.
    if (change.installFunction != DIF_PROPERTYCHANGE || change.scope != DICS_FLAG_GLOBAL)
        return false;
    if (change.stateChange == DICS_ENABLE)
        return enableNode(instanceId);
    if (change.stateChange == DICS_DISABLE)
        return disableNode(instanceId);
    return false;
}

QString SysfsDeviceTree::driverVersion(const QString& driverKey)
{
    // The key names a folder of the tree: a bare driver name and nothing else.
    static const QRegularExpression driverName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*$"));
    const QFileInfo driver(m_root + QStringLiteral("/bus/pci/drivers/") + driverKey);
    // The pattern is tested before the folder: an empty key would otherwise name the drivers
    // folder itself and pass isDir().
    if (!driverName.match(driverKey).hasMatch() || !driver.isDir())
        return {};
    // The link is followed because a module's name can differ from its driver's. Without the link,
    // or without a version file, the version stays empty and the kernel's is given instead.
    const QFileInfo module(driver.filePath() + QStringLiteral("/module"));
    const QString moduleName = module.exists() ? QFileInfo(module.canonicalFilePath()).fileName() : QString();
    const QString version = moduleName.isEmpty()
        ? QString()
        : readLine(m_root + QStringLiteral("/module/") + moduleName + QStringLiteral("/version"));
    return version.isEmpty() ? QSysInfo::kernelVersion() : version;
}

} // namespace vorn::devices
