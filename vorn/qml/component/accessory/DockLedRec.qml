import QtQuick

// The do-not-disturb setting of the dock's indicator light: it shows what its
// record (a DockLedRecord) has from the service; a click sends the new state
// and locks the switch until the service answers or the shared reset timer
// runs out.
SwitchCardBase {
    id: dockLedRec

    property DockLedRecord record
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

    Component.onCompleted: showConfirmed(record.reportedOn)

    onSwitchClicked: function(on) {
        console.log(on ? "Dock Led ON!" : "Dock Led OFF!")
        pipeClient.setDockLedStatus(on ? "on" : "off")
        pipeClient.settingFlagReset()
        setDockLedStatusFlag = false
        userOpened = false
    }

    Connections {
        target: dockLedRec.record
        function onReported(on) {
            dockLedRec.showConfirmed(on)
        }
    }

    Connections {
        target: pipeClient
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
