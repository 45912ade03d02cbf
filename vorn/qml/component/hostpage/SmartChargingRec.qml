import QtQuick

// The smart-charging card: a description and a switch. A click sends the new
// state to the service and locks the switch until the service answers or the
// pipe client's shared reset timer runs out; the answer decides the position.
SwitchCardBase {
    id: smartChargingRec

    property bool setSmartChargingFlag: true
    property bool previousSmartChargeSelected: false

    iconSource: "../Resources/smartBattery.svg"
    title: langSetting.smartChargeTitleText
    description: langSetting.smartChargeDescriptionText
    switchEnabled: setSmartChargingFlag

    Component.onCompleted: console.log("smart charge rec completed.")

    onSwitchClicked: function(on) {
        const status = on ? "ON" : "OFF"
        console.log("Smart charging " + status + "!")
        pipeClient.setSmartChargingStatus(status)
        pipeClient.settingFlagReset()
        setSmartChargingFlag = false
        userOpened = false
    }

    Connections {
        target: pipeClient
        function onSetSmartChargingResultSignal(setSmartChargingResult) {
            console.log("Smart charging status is: " + setSmartChargingResult)
            smartChargingRec.setSmartChargingFlag = true
            if (setSmartChargingResult === "ON") {
                smartChargingRec.toggle.selected = true
                smartChargingRec.previousSmartChargeSelected = true
            } else if (setSmartChargingResult === "OFF") {
                smartChargingRec.toggle.selected = false
                smartChargingRec.previousSmartChargeSelected = false
            } else {
                smartChargingRec.toggle.selected = false
                smartChargingRec.toggle.selected = smartChargingRec.previousSmartChargeSelected
            }
        }
        function onSettingFlagResetSignal() {
            console.log("Smart charging rec has received setting flag reset signal.")
            smartChargingRec.setSmartChargingFlag = true
        }
    }
}
