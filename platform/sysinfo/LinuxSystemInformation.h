#pragma once
// The system's facts from the Linux sources below a root: the DMI table
// (/sys/class/dmi/id), /proc/cpuinfo, /proc/meminfo, /etc/os-release, the PCI
// display functions named from pci.ids, the disks of /sys/block and, for a
// real root, the mounted volumes.

#include "sysinfo/SystemInformation.h"

namespace vorn::sysinfo {

class LinuxSystemInformation final : public SystemInformation {
public:
    explicit LinuxSystemInformation(const QString& root);

    QByteArray query(const QString& queryText) override;
    QString biosVersion() override;
    std::optional<int> ecFirmwareMajorRelease() override;
    std::optional<int> ecFirmwareMinorRelease() override;
    QString processorName() override;
    quint64 totalPhysicalMemory() override;
    QList<DriveSize> drives() override;

private:
    QString path(const char* absolutePath) const;
    QByteArray dmi(const char* attribute) const;
    QByteArray videoControllerNames() const;
    QByteArray operatingSystemCaption() const;
    QByteArray diskDriveSizes() const;
    std::optional<int> ecFirmwareRelease(int part) const;

    qint64 simulatedVolumeBytes(const QByteArray& device) const;

    QString m_root;
};

} // namespace vorn::sysinfo
