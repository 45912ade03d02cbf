import QtQuick
import QtQuick.Controls.Basic

// The slider of the settings panels: a thin groove filled up to the value and
// a round handle whose dot grows while the pointer is over it.
Slider {
    id: control

    property bool isHovered: false

    width: 200
    height: 20
    from: 0
    to: 100
    value: 50
    stepSize: 5
    anchors.verticalCenter: parent.verticalCenter

    background: Rectangle {
        width: control.width
        height: control.height
        color: "transparent"

        Rectangle {
            width: parent.width
            height: 4
            radius: 2
            color: "#D8D8D8"
            border.width: 0
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The filled part is placed in the slider's own coordinates: the
    // control's padding does not shift it.
    contentItem: Item {
        Rectangle {
            x: -control.leftPadding
            y: (control.height - 4) / 2 - control.topPadding
            width: control.visualPosition * control.width
            height: 4
            radius: 2
            color: "#1E95D4"
        }
    }

    handle: Rectangle {
        x: control.visualPosition * control.width - 8
        y: (control.height - height) / 2
        z: 1
        width: 16
        height: 16
        radius: 8
        color: "#FFFFFF"
        border.color: "#1E95D4"
        border.width: 0.5
        layer.enabled: true

        Rectangle {
            objectName: "handleCur"
            anchors.centerIn: parent
            width: control.isHovered ? 10 : 6
            height: width
            radius: control.isHovered ? 5 : 3
            color: "#1E95D4"

            Behavior on width { NumberAnimation { duration: 150 } }
        }

        // Takes no button: presses and drags on the handle move the slider.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            propagateComposedEvents: true
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: control.isHovered = true
            onExited: control.isHovered = false
        }
    }
}
