#pragma once
// What the location report says about the PC: its model number, memory size
// and the output of the BIOS serial-number query.

#include <QByteArray>
#include <QString>

namespace vorn::core {

class HostReportFacts {
public:
    virtual ~HostReportFacts() = default;
    virtual QString productModel() = 0;
    virtual QString memorySize() = 0;
    // The query's output as the system printed it.
    virtual QByteArray biosSerialNumberOutput() = 0;
};

// Over the device information and the system's query layer.
HostReportFacts& deviceHostReportFacts();

} // namespace vorn::core
