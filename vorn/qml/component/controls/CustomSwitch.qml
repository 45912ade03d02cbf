import QtQuick
import QtQuick.Controls.Basic

// The on/off switch: a track with a knob that slides to the end of the state.
// A click turns it over (or calls clickFunc instead) before the handlers of
// its users run, so that they read the new state.
Button {
    id: control

    property bool selected: false
    property var clickFunc
    // The track's edge while off.
    property color offBorderColor: "#E8E6E2"

    height: 20
    implicitHeight: height
    implicitWidth: 40
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    onClicked: {
        const replacement = control.clickFunc
        if (replacement)
            replacement()
        else
            control.selected = !control.selected
    }

    contentItem: Item {}

    background: Row {
        spacing: 0

        Rectangle {
            objectName: "control_backgound"
            width: 40
            height: control.height
            radius: height / 2
            border.width: 1
            border.color: control.selected ? "white" : control.offBorderColor
            color: control.selected ? "#1E95D4" : (control.hovered ? "#F4F4F4" : "#FFFFFF")

            Rectangle {
                width: control.pressed ? 28 : 20
                height: 20
                radius: 10
                anchors.verticalCenter: parent.verticalCenter
                // Only the margin of the anchored side counts: turning on
                // hands the knob to the right anchor 20 px short of the end,
                // and the margin runs down to 0.
                anchors.left: control.selected ? undefined : parent.left
                anchors.right: control.selected ? parent.right : undefined
                anchors.leftMargin: control.selected ? 20 : 0
                anchors.rightMargin: control.selected ? 0 : 20
                color: control.selected ? "#FFFFFF" : "#666666"
                scale: control.hovered ? 0.7 : 0.6

                Behavior on anchors.leftMargin { SwitchSlide {} }
                Behavior on anchors.rightMargin { SwitchSlide {} }
                Behavior on width { SwitchSlide {} }
                Behavior on scale { SwitchSlide {} }
            }
        }
    }

    component SwitchSlide: NumberAnimation {
        duration: 167
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [1, 0, 0, 0]
    }
}
