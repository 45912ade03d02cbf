import QtQml

// The Zuno accessory's device information: name and model, and the serial
// number the service reports. It asks for the accessory's firmware version
// whenever one is reported attached.
InfoRecord {
    id: record

    property var zunoSNCode: "default"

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

    property Connections service: Connections {
        target: pipeClient
        function onGetVornZunoSnCodeResultSignal(snCode) {
            console.log("zuno sn code is " + snCode)
            record.zunoSNCode = snCode
        }
        function onChangeAccessoryType(changeType) {
            console.log("zuno: change type is: " + changeType)
            if (changeType === "zuno")
                pipeClient.getMcuVersion()
        }
    }
}
