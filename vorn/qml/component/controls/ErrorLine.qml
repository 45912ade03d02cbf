import QtQuick
import "fontRule.js" as FontRule

// The red error line of the account pop-ups: hidden until shown with a text,
// in the font of every text that follows the language.
Item {
    id: line

    property alias text: label.text
    property alias horizontalAlignment: label.horizontalAlignment

    function show(message) {
        label.text = message
        visible = true
    }

    visible: false
    height: 20

    Text {
        id: label
        objectName: "errorText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "#E60012"
        font.pixelSize: 12
        font.weight: 400
        font.family: FontRule.family(langSetting.loadDate)
    }
}
