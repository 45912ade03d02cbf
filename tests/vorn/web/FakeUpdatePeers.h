#pragma once
// The PC's facts and the accessory's parameters as a test sets them, and a
// count of the parameter requests the client sends to the service.

#include "web/updates/UpdateCheckPeers.h"

#include <atomic>

namespace vorn::test {

class FakeUpdatePeers final : public vorn::web::UpdateCheckPeers {
public:
    QString productModel() override { return QStringLiteral("VORN-T1"); }
    QString serialNumber() override { return QStringLiteral("SN-0001"); }
    QString windowsVersion() override { return QStringLiteral("Windows 11"); }
    QString biosVersion() override { return QStringLiteral("1.00"); }
    QString processor() override { return QStringLiteral("CPU"); }
    QString memorySize() override { return QStringLiteral("16GB"); }
    QString ecVersion() override { return QStringLiteral("2.00"); }
    QString productName() override { return QStringLiteral("Vorn T1"); }
    QString physicalDrivesSize() override { return QStringLiteral("512GB"); }
    QString country() override { return QStringLiteral("DE"); }
    vorn::web::McuUpdateParameters mcuUpdateParameters() override { return mcu; }
    void getMcuUpdateParameters() override { ++parameterRequests; }

    vorn::web::McuUpdateParameters mcu{QStringLiteral("1"), QStringLiteral("H1"), QStringLiteral("3.00")};
    std::atomic<int> parameterRequests{0};
};

} // namespace vorn::test
