/*
 * Answers the update checks' questions about the PC from the device information singleton, and
 * those about the accessory from the pipe client. Nothing is cached here, so each call costs what
 * the singleton's own query costs.
 */
#include "web/updates/UpdateCheckPeers.h"

#include "core/deviceinfo/DeviceInfos.h"
#include "core/pipeclient/VornPipeClient.h"

namespace vorn::web {

namespace {

class ApplicationUpdatePeers final : public UpdateCheckPeers {
public:
    QString productModel() override { return DeviceInfos::instance()->getProductModel(); }
    QString serialNumber() override { return DeviceInfos::instance()->getSerialNumber(); }
    QString windowsVersion() override { return DeviceInfos::instance()->getWindowsVersion(); }
    QString biosVersion() override { return DeviceInfos::instance()->getBiosVersion(); }
    QString processor() override { return DeviceInfos::instance()->getProcessor(); }
    QString memorySize() override { return DeviceInfos::instance()->getMemorySize(); }
    QString ecVersion() override { return DeviceInfos::instance()->getECVersion(); }
    QString productName() override { return DeviceInfos::instance()->getProductName(); }
    QString physicalDrivesSize() override { return DeviceInfos::instance()->getPhysicalDrivesSize(); }
    QString country() override { return DeviceInfos::instance()->getCountry(); }

    McuUpdateParameters mcuUpdateParameters() override
    {
        VornPipeClient* pipe = VornPipeClient::instance();
        // Filled by position: accessory code, hardware version, firmware version. Keep this order
        // in step with the struct's fields.
        return {pipe->getAccessory(), pipe->getHardwareVer(), pipe->getMcuVer()};
    }

    // Returns no values: the answer comes later through the pipe client, and mcuUpdateParameters
    // reads what is held there.
    void getMcuUpdateParameters() override { VornPipeClient::instance()->getMcuUpdateParameters(); }
};

} // namespace

UpdateCheckPeers& applicationUpdatePeers()
{
    // Built at the first call and shared by all callers; C++ makes that first construction
    // thread-safe.
    static ApplicationUpdatePeers peers;
    return peers;
}

} // namespace vorn::web
