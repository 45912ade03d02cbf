/*
 * Walks the PCI device folders of sysfs below a root, parses three id files in each and returns
 * the display functions. The folder path is kept with the ids, so a caller can read further
 * attributes of the same function.
 */
#include "sysinfo/PciDisplayFunctions.h"

#include "sysinfo/SystemRoot.h"

#include <QDir>

namespace vorn::sysinfo {

namespace {

// sysfs writes the ids as "0x10de" and the class as "0x030000".
uint hexValue(const QString& path, bool* ok)
{
    // Base 16 accepts the "0x" prefix. A missing or empty file gives an empty string, which clears
    // ok.
    return QString::fromLatin1(readTrimmed(path)).toUInt(ok, 16);
}

constexpr uint displayClass = 0x03;

} // namespace

QList<PciFunction> pciDisplayFunctions(const QString& root)
{
    QList<PciFunction> functions;
    const QDir devices(pathUnderRoot(root, QStringLiteral("/sys/bus/pci/devices")));
    for (const QString& name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = devices.filePath(name);
        bool classOk = false, vendorOk = false, deviceOk = false;
        const uint pciClass = hexValue(path + QStringLiteral("/class"), &classOk);
        const uint vendor = hexValue(path + QStringLiteral("/vendor"), &vendorOk);
        const uint device = hexValue(path + QStringLiteral("/device"), &deviceOk);
        // The top byte is the base class: 0x030000 >> 16 and 0x030200 >> 16 both give 0x03, so
        // every display subclass passes.
        if (classOk && vendorOk && deviceOk && (pciClass >> 16) == displayClass)
            functions.append({path, static_cast<quint16>(vendor), static_cast<quint16>(device)});
    }
    return functions;
}

} // namespace vorn::sysinfo
