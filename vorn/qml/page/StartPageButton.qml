import QtQuick
import "../component/fontRule.js" as FontRule

// A button of the start pages: a rounded box whose fill changes under the
// pointer, with a centred 12-px label.
Rectangle {
    id: button

    property string text: ""
    property color fillColor: "#1E95D4"
    property color hoverColor: "#00A0F3"
    property color textColor: "#FFFFFF"

    signal clicked()

    radius: 5
    color: area.containsMouse ? hoverColor : fillColor

    Text {
        anchors.centerIn: parent
        text: button.text
        color: button.textColor
        font.pixelSize: 12
        font.family: FontRule.family(langSetting.loadDate)
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
