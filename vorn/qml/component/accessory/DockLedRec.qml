import QtQuick

// The do-not-disturb setting of the dock's indicator light. It asks for the
// setting whenever a dock is attached; a click sends the new state and locks
// the switch until the service answers or the shared reset timer runs out.
SwitchCardBase {
    id: dockLedRec

    property bool setDockLedStatusFlag: true
    property bool previousDockLedSwitchSelected: false

    iconSource: "../Resources/noDockLed.svg"
    title: langSetting.notDisturb
    description: langSetting.notDisturbText
    switchEnabled: setDockLedStatusFlag
    textBesideLabel: true

    function showConfirmed(on) {
        toggle.selected = on
        previousDockLedSwitchSelected = on
    }

    Component.onCompleted: {
        if (pipeClient.getConnectModelLink() === "dock") {
            pipeClient.getDockLedStatus()
            console.log("dock led rec completed with dock.")
        } else {
            showConfirmed(false)
            console.log("dock led rec completed with no dock.")
        }
    }

    onSwitchClicked: function(on) {
        console.log(on ? "Dock Led ON!" : "Dock Led OFF!")
        pipeClient.setDockLedStatus(on ? "on" : "off")
        pipeClient.settingFlagReset()
        setDockLedStatusFlag = false
        userOpened = false
    }

    Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) {
            console.log("change type is: " + changeType)
            if (changeType === "dock")
                pipeClient.getDockLedStatus()
        }
        function onDockLedStatusSignal(dockLedStatus) {
            console.log("Dock led status is: " + dockLedStatus)
            dockLedRec.showConfirmed(dockLedStatus === "on")
            if (dockLedStatus === "on" || dockLedStatus === "off")
                console.log("dock led status is " + dockLedStatus + " when dock connected.")
            else
                console.log("dock led status is unexpected status.")
        }
        function onSetDockLedResultSignal(setDockLedResult) {
            console.log("Dock led setting result is: " + setDockLedResult)
            dockLedRec.setDockLedStatusFlag = true
            if (setDockLedResult === "on" || setDockLedResult === "off")
                dockLedRec.showConfirmed(setDockLedResult === "on")
            else
                dockLedRec.toggle.selected = dockLedRec.previousDockLedSwitchSelected
        }
        function onSettingFlagResetSignal() {
            console.log("has received setting flag reset signal.")
            dockLedRec.setDockLedStatusFlag = true
        }
    }
}
