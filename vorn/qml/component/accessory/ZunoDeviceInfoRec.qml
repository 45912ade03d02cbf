import QtQuick

// The Zuno page's device information: name and model of the Zuno accessory.
// It asks for the accessory's firmware version whenever one is reported
// attached, and keeps the serial number the service reports.
AccessoryInfoCard {
    id: zunoInfo

    property var zunoSNCode: "default"

    iconSource: "../Resources/infordock.svg"
    accessoryWord: "Zuno"
    logPrefix: "detail_test: arrayValue: "

    function acceptsCode(code) {
        return code === "4"
    }

    function startupTaken() {
        trace("mcuName: " + mcuName)
        trace("mcuModel: " + mcuModel)
    }

    Component.onCompleted: {
        mcuName = "Vorn Zuno"
        mcuModel = "D5302"
        zunoSNCode = "default"
    }

    Connections {
        target: pipeClient
        function onGetVornZunoSnCodeResultSignal(snCode) {
            console.log("zuno sn code is " + snCode)
            zunoInfo.zunoSNCode = snCode
        }
        function onChangeAccessoryType(changeType) {
            console.log("zuno: change type is: " + changeType)
            if (changeType === "zuno")
                pipeClient.getMcuVersion()
        }
    }
}
