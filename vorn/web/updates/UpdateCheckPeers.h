#pragma once
// What the web client needs outside itself: the PC's facts for the request
// bodies (asked on pool and worker threads; some queries take seconds) and
// the accessory's firmware parameters, which the device service reports.

#include <QString>

namespace vorn::web {

struct McuUpdateParameters {
    QString accessoryCode;
    QString hardwareVersion;
    QString mcuVersion;
};

class UpdateCheckPeers {
public:
    virtual ~UpdateCheckPeers() = default;

    virtual QString productModel() = 0;
    virtual QString serialNumber() = 0;
    virtual QString windowsVersion() = 0;
    virtual QString biosVersion() = 0;
    virtual QString processor() = 0;
    virtual QString memorySize() = 0;
    virtual QString ecVersion() = 0;
    // And for the activation report.
    virtual QString productName() = 0;
    virtual QString physicalDrivesSize() = 0;
    virtual QString country() = 0;

    // The parameters as the service last reported them (user-interface thread).
    virtual McuUpdateParameters mcuUpdateParameters() = 0;
    // Asks the service for them anew; the MCU check follows its answer.
    virtual void getMcuUpdateParameters() = 0;
};

// The program's: the device information and the pipe client.
UpdateCheckPeers& applicationUpdatePeers();

} // namespace vorn::web
