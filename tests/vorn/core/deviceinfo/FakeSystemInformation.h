/*
 * Implements both system interfaces on public members that a test may change between calls.
 * Construction registers the object process-wide and destruction clears the registration, so just
 * one should live at a time.
 */
#pragma once
// A system whose answers a test sets, counting the queries it is asked.

#include "sysinfo/GraphicsAdapterMemory.h"
#include "sysinfo/SystemInformation.h"

#include <QMap>

namespace vorn::test {

class FakeSystemInformation final : public vorn::sysinfo::SystemInformation,
                                    public vorn::sysinfo::GraphicsAdapterMemory {
public:
    FakeSystemInformation();
    ~FakeSystemInformation() override;

    // Answers the query whose text holds this WMI class.
    void answer(const QString& wmiClass, const QByteArray& output) { answers[wmiClass] = output; }

    QByteArray query(const QString& queryText) override;
    QString biosVersion() override { return bios; }
    std::optional<int> ecFirmwareMajorRelease() override { return ecMajor; }
    std::optional<int> ecFirmwareMinorRelease() override { return ecMinor; }
    QString processorName() override { return processor; }
    quint64 totalPhysicalMemory() override { return memory; }
    QList<vorn::sysinfo::DriveSize> drives() override { return driveList; }
    std::optional<quint64> dedicatedMemoryOfFirstAdapter(quint16 vendorId) override;

    // Keyed by a fragment of the query text; a query without a match gets empty output.
    QMap<QString, QByteArray> answers;
    QStringList queries;
    QString bios;
    // Left unset, a release number counts as not published, which differs from 0.
    std::optional<int> ecMajor;
    std::optional<int> ecMinor;
    QString processor;
    quint64 memory = 0;
    QList<vorn::sysinfo::DriveSize> driveList;
    // Bytes by PCI vendor number; a vendor not in the map has no adapter.
    QMap<quint16, quint64> adapterMemory;
};

} // namespace vorn::test
