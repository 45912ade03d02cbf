import QtQuick

// The wide button of the account pop-ups: white text on the accent colour,
// grey while its request waits for an answer.
Rectangle {
    id: button

    property alias text: label.text
    property alias mouseArea: mouseArea
    property bool waiting: false
    property string fontFamily: ""

    signal clicked()

    width: 260
    height: 32
    radius: 5
    color: waiting ? "#B1B1B1" : "#1E95D4"

    Text {
        id: label
        anchors.centerIn: parent
        color: "#FFFFFF"
        font.pixelSize: 12
        font.family: button.fontFamily
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
