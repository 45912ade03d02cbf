#pragma once
// What the control centre asks the system about the PC: the WMI queries it
// runs (by their query text, answered as PowerShell's "-ExpandProperty" would
// print them, one value a line) and the few values it reads from the
// hardware description (BIOS and EC releases, processor name), the physical
// memory and the drives.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vorn::sysinfo {

struct DriveSize {
    QString name;          // as the user knows the drive, for example "/" or "C:"
    qint64 totalBytes = -1; // -1: the size could not be read
};

class SystemInformation {
public:
    virtual ~SystemInformation() = default;

    // The output of a query such as "Get-WmiObject Win32_BIOS |
    // Select-Object -ExpandProperty SerialNumber"; empty when the query is
    // unknown or nothing answers it.
    virtual QByteArray query(const QString& queryText) = 0;

    // "BIOSVersion"; empty when unknown.
    virtual QString biosVersion() = 0;
    // "ECFirmwareMajorRelease" and "ECFirmwareMinorRelease"; none when unknown.
    virtual std::optional<int> ecFirmwareMajorRelease() = 0;
    virtual std::optional<int> ecFirmwareMinorRelease() = 0;
    // "ProcessorNameString" of the first processor; empty when unknown.
    virtual QString processorName() = 0;
    // Total physical memory in bytes; 0 when unknown.
    virtual quint64 totalPhysicalMemory() = 0;
    // The drives in the system's order.
    virtual QList<DriveSize> drives() = 0;
};

// The source the programs use: the Linux one below systemRoot() unless a
// test installs another.
SystemInformation& systemInformation();
// Installs a source (nullptr restores the default). Not owned.
void setSystemInformation(SystemInformation* information);

} // namespace vorn::sysinfo
