import QtQuick

// The first card of the PC's page: nine rows of facts about the PC. The facts
// are read once at creation, the storage sizes at every unfolding; the web
// service's name of the PC replaces the device name.
InfoCardBase {
    id: deviceInfoRec

    // The name of the Vorn Brio model, whatever the web service calls it.
    readonly property string brioName: "Talvex Vorn Brio"

    property string deviceName: ""
    property string productModel: ""
    property string serialNumber: ""
    property string processor: ""
    property string gpuType: ""
    property string memorySize: ""
    property string storageSize: ""
    property string biosVersion: ""
    property string operatingSystemType: ""

    iconSource: "../Resources/vorninfor.svg"
    labels: [langSetting.deviceName, langSetting.deviceModel, langSetting.serialNumber, langSetting.processor,
             langSetting.gpu, langSetting.memory, langSetting.storage, langSetting.biosVer, langSetting.systemVer]
    values: [deviceName, productModel, serialNumber, processor, gpuType, memorySize, storageSize, biosVersion,
             operatingSystemType]

    function brioNamed() {
        if (deviceInfos.isDeviceVornBrio() === 1)
            deviceName = brioName
    }

    onExpandChanged: {
        if (expand)
            storageSize = deviceInfos.getStorageSize()
    }

    Component.onCompleted: {
        deviceName = deviceInfos.getProductName()
        productModel = deviceInfos.getProductModel()
        serialNumber = deviceInfos.getSerialNumber()
        processor = deviceInfos.getProcessor()
        gpuType = deviceInfos.getGpuType()
        memorySize = deviceInfos.getMemorySize()
        biosVersion = deviceInfos.getBiosVersion()
        operatingSystemType = deviceInfos.getOperatingSystemType()
        brioNamed()
        console.log("Device info: processor " + processor + ", graphics " + gpuType + ", memory " + memorySize)
    }

    Connections {
        target: vornWebClient
        function onGetVornDeviceNameSuccess(deviceName) {
            console.log("deviceName: " + deviceName)
            deviceInfoRec.deviceName = deviceName
            deviceInfoRec.brioNamed()
        }
    }
}
