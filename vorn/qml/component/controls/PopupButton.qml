import QtQuick
import QtQuick.Controls.Basic

// A footer button of the pop-ups: its own hover tracking is off, a hover area
// that takes no button shows the pointing hand and sets isMouseHovering. The
// side buttons turn blue with a white label under the pointer. A grey 1 px
// border unless a pop-up's button is drawn without one.
Button {
    id: button

    property bool isMouseHovering: false
    property color labelColor: isMouseHovering ? "#FFFFFF" : "black"
    property color fillColor: isMouseHovering ? "#1E95D4" : "#F3F3F3"
    property int borderWidth: 1

    width: 152
    height: 31
    enabled: true
    hoverEnabled: false

    background: Rectangle {
        radius: 5
        border.width: button.borderWidth
        border.color: "#8E8E8F"
        color: button.fillColor
    }

    contentItem: Text {
        text: button.text
        color: button.labelColor
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: button.isMouseHovering = true
        onExited: button.isMouseHovering = false
    }
}
