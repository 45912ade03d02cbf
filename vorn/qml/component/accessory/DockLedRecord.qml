import QtQml

// The do-not-disturb setting of the dock's indicator light as the service
// reports it. It asks for it whenever a dock is attached, from the start, so
// that the dock page shows the reported setting when it is first opened.
QtObject {
    id: record

    // The setting of the last report.
    property bool reportedOn: false

    signal reported(bool on)

    Component.onCompleted: {
        if (pipeClient.getConnectModelLink() === "dock") {
            pipeClient.getDockLedStatus()
            console.log("dock led rec completed with dock.")
        } else {
            console.log("dock led rec completed with no dock.")
        }
    }

    property Connections service: Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) {
            console.log("change type is: " + changeType)
            if (changeType === "dock")
                pipeClient.getDockLedStatus()
        }
        function onDockLedStatusSignal(dockLedStatus) {
            console.log("Dock led status is: " + dockLedStatus)
            record.reportedOn = dockLedStatus === "on"
            record.reported(record.reportedOn)
            if (dockLedStatus === "on" || dockLedStatus === "off")
                console.log("dock led status is " + dockLedStatus + " when dock connected.")
            else
                console.log("dock led status is unexpected status.")
        }
    }
}
