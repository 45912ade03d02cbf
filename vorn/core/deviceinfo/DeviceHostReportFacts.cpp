/*
 * Answers the location report's questions about the PC: model and memory size come ready from the
 * DeviceInfos object, the BIOS serial number as the query's raw output, heading and line ends
 * included, for the receiver to parse.
 */
#include "core/deviceinfo/DeviceInfos.h"
#include "core/account/HostReportFacts.h"
#include "sysinfo/SystemInformation.h"

namespace vorn::core {

namespace {

const QString biosSerialNumberQuery =
    QStringLiteral("Get-WmiObject Win32_BIOS | Select-Object -ExpandProperty SerialNumber");

class DeviceHostReportFacts final : public HostReportFacts {
public:
    QString productModel() override { return DeviceInfos::instance()->getProductModel(); }
    QString memorySize() override { return DeviceInfos::instance()->getMemorySize(); }
    QByteArray biosSerialNumberOutput() override
    {
        return vorn::sysinfo::systemInformation().query(biosSerialNumberQuery);
    }
};

} // namespace

HostReportFacts& deviceHostReportFacts()
{
    // Built on the first call and kept until the program ends; callers hold a reference and must
    // not delete it.
    static DeviceHostReportFacts facts;
    return facts;
}

} // namespace vorn::core
