import QtQml

// What a firmware card made later shows from before: the accessory firmware
// version that the service reported last, and whether the user has switched
// the language, which sizes the card's button.
QtObject {
    id: record

    // Empty until a report: the card then shows the version of the start.
    property string version: ""
    // A version report also makes the card's button usable.
    property bool reported: false
    property bool asked: false
    property bool languageSwitched: false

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

    property Connections language: Connections {
        target: appInfo
        function onChangeLanguageToQml() {
            record.languageSwitched = true
        }
    }
}
