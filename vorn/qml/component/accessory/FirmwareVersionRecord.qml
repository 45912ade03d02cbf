import QtQml

// The accessory firmware version that the service reported last, for a
// firmware card made after the report.
QtObject {
    id: record

    // Empty until a report: the card then shows the version of the start.
    property string version: ""
    // A version report also makes the card's button usable.
    property bool reported: false
    property bool asked: false

    property Connections service: Connections {
        target: pipeClient
        function onMcuUpdateRequestResult() {
            record.version = pipeClient.getMcuVer()
            record.asked = true
        }
        function onChangeMcuVerText(mcuVer) {
            record.version = mcuVer
            record.reported = true
            record.asked = true
        }
    }
}
