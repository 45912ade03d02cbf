#include "sysinfo/LinuxSystemInformation.h"

#include "sysinfo/PciDisplayFunctions.h"
#include "sysinfo/PciIds.h"
#include "sysinfo/SystemRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace vorn::sysinfo {

namespace {

// The class and property of "... Win32_X | Select-Object -ExpandProperty Y",
// however the query fetches the objects (Get-WmiObject or Get-CimInstance).
struct WmiProperty {
    QString wmiClass;
    QString property;
};

WmiProperty wmiProperty(const QString& queryText)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b(Win32_\\w+)\\s*\\|\\s*Select-Object\\s+-ExpandProperty\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(queryText);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toLower(), match.captured(2).toLower()};
}

QByteArray lines(const QStringList& values)
{
    QByteArray text;
    for (const QString& value : values)
        text += value.toUtf8() + '\n';
    return text;
}

// A value of os-release: KEY=value, KEY="value" or KEY='value'.
QString osReleaseValue(const QByteArray& content, const QByteArray& key)
{
    for (const QByteArray& line : content.split('\n')) {
        if (!line.startsWith(key + '='))
            continue;
        QByteArray value = line.mid(key.size() + 1).trimmed();
        if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\''))
            && value.endsWith(value.front()))
            value = value.mid(1, value.size() - 2);
        return QString::fromUtf8(value);
    }
    return {};
}

constexpr qint64 sectorBytes = 512;

// A field of /proc/mounts, whose space, tab, line feed and backslash stand
// as three octal digits behind a backslash.
QString mountsField(const QByteArray& field)
{
    QByteArray text;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = field.mid(i + 1, 3).toInt(&octal, 8);
        if (field[i] == '\\' && i + 3 < field.size() && octal) {
            text += static_cast<char>(code);
            i += 3;
        } else {
            text += field[i];
        }
    }
    return QString::fromUtf8(text);
}

} // namespace

LinuxSystemInformation::LinuxSystemInformation(const QString& root)
    : m_root(root)
{
}

QString LinuxSystemInformation::path(const char* absolutePath) const
{
    return pathUnderRoot(m_root, QString::fromLatin1(absolutePath));
}

QByteArray LinuxSystemInformation::dmi(const char* attribute) const
{
    const QByteArray value = readTrimmed(pathUnderRoot(m_root, QStringLiteral("/sys/class/dmi/id/")
                                                                   + QLatin1String(attribute)));
    return value.isEmpty() ? value : value + '\n';
}

QByteArray LinuxSystemInformation::query(const QString& queryText)
{
    const WmiProperty asked = wmiProperty(queryText);
    const auto is = [&](const char* wmiClass, const char* property) {
        return asked.wmiClass == QLatin1String(wmiClass) && asked.property == QLatin1String(property);
    };
    if (is("win32_videocontroller", "name"))
        return videoControllerNames();
    if (is("win32_operatingsystem", "caption"))
        return operatingSystemCaption();
    if (is("win32_diskdrive", "size"))
        return diskDriveSizes();
    if (is("win32_baseboard", "product"))
        return dmi("board_name");
    if (is("win32_computersystem", "model"))
        return dmi("product_name");
    if (is("win32_bios", "serialnumber"))
        return dmi("product_serial");
    return {};
}

QByteArray LinuxSystemInformation::videoControllerNames() const
{
    const QString pciIds = pciIdsPath(m_root);
    QStringList names;
    for (const PciFunction& function : pciDisplayFunctions(m_root))
        names.append(pciDeviceName(pciIds, function.vendorId, function.deviceId));
    return lines(names);
}

QByteArray LinuxSystemInformation::operatingSystemCaption() const
{
    QFile file(path("/etc/os-release"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    QString caption = osReleaseValue(content, "PRETTY_NAME");
    if (caption.isEmpty())
        caption = osReleaseValue(content, "NAME");
    return caption.isEmpty() ? QByteArray() : lines({caption});
}

// Physical disks only: a block device backed by a device (not loop, RAM or
// compressed-swap devices).
QByteArray LinuxSystemInformation::diskDriveSizes() const
{
    const QDir block(path("/sys/block"));
    QStringList sizes;
    for (const QString& name : block.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!QFileInfo::exists(block.filePath(name + QStringLiteral("/device"))))
            continue;
        bool ok = false;
        const qint64 sectors = readTrimmed(block.filePath(name + QStringLiteral("/size"))).toLongLong(&ok);
        if (ok)
            sizes.append(QString::number(sectors * sectorBytes));
    }
    return lines(sizes);
}

QString LinuxSystemInformation::biosVersion()
{
    return QString::fromUtf8(dmi("bios_version").trimmed());
}

// "ec_firmware_release" holds "major.minor".
std::optional<int> LinuxSystemInformation::ecFirmwareRelease(int part) const
{
    const QList<QByteArray> parts = dmi("ec_firmware_release").trimmed().split('.');
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int value = parts[part].toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> LinuxSystemInformation::ecFirmwareMajorRelease()
{
    return ecFirmwareRelease(0);
}

std::optional<int> LinuxSystemInformation::ecFirmwareMinorRelease()
{
    return ecFirmwareRelease(1);
}

QString LinuxSystemInformation::processorName()
{
    QFile file(path("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return {};
}

quint64 LinuxSystemInformation::totalPhysicalMemory()
{
    QFile file(path("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> fields = line.mid(9).simplified().split(' ');
        return fields.value(0).toULongLong() * 1024; // the kernel counts in KiB
    }
    return 0;
}

// The size of a volume's device as a simulated system root describes it in
// its own sysfs (/sys/class/block/NAME/size, in sectors): the simulated PC's
// disk, not the machine's. -1 on the machine's own root, or where the root
// does not describe the device.
qint64 LinuxSystemInformation::simulatedVolumeBytes(const QByteArray& device) const
{
    if (QDir(m_root).canonicalPath() == QDir::rootPath())
        return -1;
    bool ok = false;
    const qint64 sectors = readTrimmed(path("/sys/class/block") + QLatin1Char('/')
                                       + QString::fromUtf8(device.mid(5)) + QStringLiteral("/size"))
                               .toLongLong(&ok);
    return ok && sectors > 0 ? sectors * sectorBytes : -1;
}

// The volumes of real block devices, each device once (bind mounts repeat
// it), in the order of the root's /proc/mounts: none below a fixture root
// without that file, the machine's own below a simulated system root that
// links the machine's /proc, and those the root describes with their own
// sizes. Named by their mount point.
QList<DriveSize> LinuxSystemInformation::drives()
{
    QFile mounts(path("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    QList<DriveSize> drives;
    QList<QByteArray> seen;
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2 || !fields[0].startsWith("/dev/") || seen.contains(fields[0]))
            continue;
        seen.append(fields[0]);
        const QString mountPoint = mountsField(fields[1]);
        const qint64 simulated = simulatedVolumeBytes(fields[0]);
        if (simulated > 0) {
            drives.append({mountPoint, simulated});
            continue;
        }
        const QStorageInfo volume(mountPoint);
        const bool mounted = volume.isValid() && volume.isReady() && volume.rootPath() == mountPoint;
        const qint64 total = mounted ? volume.bytesTotal() : -1;
        drives.append({mountPoint, total > 0 ? total : -1});
    }
    return drives;
}

} // namespace vorn::sysinfo
