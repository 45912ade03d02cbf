#include "sysinfo/PciIds.h"

#include "sysinfo/SystemRoot.h"

#include <QFile>
#include <QFileInfo>

namespace vorn::sysinfo {

namespace {

QString hex4(quint16 id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

// "AD106 [GeForce RTX 4060 Ti]" -> "GeForce RTX 4060 Ti": the bracket holds
// the marketing name when the list has one.
QString bracketedOr(const QString& name, const QString& fallback)
{
    const qsizetype open = name.lastIndexOf(QLatin1Char('['));
    const qsizetype close = name.lastIndexOf(QLatin1Char(']'));
    if (open >= 0 && close > open + 1)
        return name.mid(open + 1, close - open - 1).trimmed();
    return fallback;
}

// "NVIDIA Corporation" -> "NVIDIA", "Red Hat, Inc." -> "Red Hat",
// "Advanced Micro Devices, Inc. [AMD/ATI]" -> "AMD/ATI".
QString vendorShortName(const QString& name)
{
    QString shortName = name.section(QLatin1Char(','), 0, 0).trimmed();
    for (const char* suffix : {" Corporation", " Corp.", " Inc.", " Ltd."}) {
        if (shortName.endsWith(QLatin1String(suffix)))
            shortName.chop(qsizetype(qstrlen(suffix)));
    }
    return bracketedOr(name, shortName);
}

struct Names {
    QString vendor;
    QString device;
};

// One pass over the list: a vendor line is "vvvv  name", its devices follow
// as "\tdddd  name" (subsystems, with two tabs, are not needed).
Names lookUp(const QString& pciIdsFile, const QString& vendor, const QString& device)
{
    Names names;
    QFile file(pciIdsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    bool inVendor = false;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!line.startsWith(QLatin1Char('\t'))) {
            if (inVendor)
                break;
            inVendor = line.startsWith(vendor + QLatin1Char(' '));
            if (inVendor)
                names.vendor = line.mid(4).trimmed();
            continue;
        }
        if (inVendor && !line.startsWith(QStringLiteral("\t\t"))
            && line.mid(1).startsWith(device + QLatin1Char(' '))) {
            names.device = line.mid(5).trimmed();
            break;
        }
    }
    return names;
}

} // namespace

QString pciIdsPath(const QString& root)
{
    for (const char* candidate : {"/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids"}) {
        const QString path = pathUnderRoot(root, QString::fromLatin1(candidate));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString pciDeviceName(const QString& pciIdsFile, quint16 vendorId, quint16 deviceId)
{
    const QString vendor = hex4(vendorId);
    const QString device = hex4(deviceId);
    const Names names = lookUp(pciIdsFile, vendor, device);
    if (names.vendor.isEmpty())
        return QStringLiteral("Device %1:%2").arg(vendor, device);
    const QString deviceName = names.device.isEmpty() ? QStringLiteral("Device ") + device
                                                      : bracketedOr(names.device, names.device);
    return vendorShortName(names.vendor) + QLatin1Char(' ') + deviceName;
}

} // namespace vorn::sysinfo
