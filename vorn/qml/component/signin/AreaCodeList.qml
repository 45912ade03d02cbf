import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// The list of the area-code picker with its A to Z column, which scrolls the
// first row of a letter's group to the top without choosing it.
Item {
    id: list

    property alias model: listView.model
    property string fontFamily: ""

    ListView {
        id: listView
        objectName: "listView"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
    }

    Column {
        objectName: "letterColumn"
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 8

        Repeater {
            model: 26
            delegate: Button {
                id: letterButton
                required property int index
                readonly property string letter: String.fromCharCode(65 + index)
                objectName: "letter" + letter
                width: 15
                height: 15
                padding: 0
                hoverEnabled: true
                contentItem: Text {
                    text: letterButton.letter
                    color: "#333333"
                    font.pixelSize: 12
                    font.weight: 400
                    font.family: list.fontFamily
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 10
                    color: letterButton.hovered ? "#EFF2F4" : "transparent"
                }
                onClicked: {
                    for (let row = 0; row < phoneCodeList.count; ++row) {
                        if (phoneCodeList.get(row).numberIndex === letter) {
                            listView.currentIndex = row
                            listView.positionViewAtIndex(row, ListView.Beginning)
                            return
                        }
                    }
                }
            }
        }
    }
}
