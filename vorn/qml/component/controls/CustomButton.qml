import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The push button of the settings panels: only hover changes its look.
Button {
    id: control

    width: 90
    height: 32
    enabled: true
    hoverEnabled: true
    padding: 0

    background: Rectangle {
        color: control.hovered ? "#EEF2F4" : "#FEFEFE"
        border.color: "#E8E6E2"
        border.width: 1
        radius: 5

        // Shows the pointing hand; presses and clicks go on to the button.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }
    }

    contentItem: Text {
        text: control.text
        color: "#333333"
        font.pixelSize: 12
        font.family: FontRule.family(langSetting.loadDate)
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
