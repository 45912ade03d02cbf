import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// A text field of the account pop-ups: 14 px "#333333" on the pop-up's grey,
// selectable with the mouse.
TextField {
    property string fontFamily: ""

    color: "#333333"
    font.pixelSize: 14
    font.weight: 400
    font.family: fontFamily
    verticalAlignment: Text.AlignVCenter
    selectByMouse: true
    selectionColor: "#999999"
    focusReason: Qt.TabFocusReason
    leftPadding: 5
    topPadding: 0
    bottomPadding: 0
    background: Rectangle {
        color: "#F2F3F4"
        radius: 16
    }
}
