import QtQml

// The graphics dock's lighting as the service reports it: on or off, and the
// colour tab of the last colour reported (an "off" keeps the tab). It asks
// whenever a graphics dock is attached, from the start, so that the page
// shows the reported lighting when it is first opened.
QtObject {
    id: record

    // The colour words by tab index.
    readonly property var colourWords: ["white", "blue", "yellow", "green", "red"]
    // Whether the lamp is on, as far as known: nothing is known while a dock
    // attached at the start has not reported yet, and then the switch shows
    // its own default.
    property var reportedOn: graphicsAtStart ? undefined : false
    property int reportedTab: -1
    readonly property string linkAtStart: pipeClient.getConnectModelLink()
    readonly property bool graphicsAtStart: linkAtStart === "graphics" || linkAtStart === "graphicscirra"

    signal reported(int tab)

    Component.onCompleted: {
        if (graphicsAtStart) {
            pipeClient.getGraphicsRGB()
            console.log("graphics rgb rec completed with graphics.")
        } else {
            console.log("graphics rgb rec completed with no graphics.")
        }
    }

    property Connections service: Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) {
            console.log("change type is: " + changeType)
            if (changeType === "graphics" || changeType === "graphicscirra")
                pipeClient.getGraphicsRGB()
        }
        function onGraphicsRGBStatusSignal(graphicsRGBStatus) {
            console.log("Graphics rgb status is: " + graphicsRGBStatus)
            const tab = record.colourWords.indexOf(graphicsRGBStatus)
            record.reportedOn = tab >= 0
            if (tab >= 0)
                record.reportedTab = tab
            record.reported(tab)
            const known = tab >= 0 || graphicsRGBStatus === "shutdown"
            console.log("Graphics rgb status is " + (known ? graphicsRGBStatus : "unexpected") + " when graphics connected.")
        }
    }
}
