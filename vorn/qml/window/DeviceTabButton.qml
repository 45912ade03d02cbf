import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "../component/fontRule.js" as FontRule

// One device tab of the bottom bar: the device's picture and name, light with
// a blue border while its page is shown. A hidden tab takes no room, so the
// accessory tabs share the place beside the PC's. Items given to it lie
// under its text (the battery icons).
TabButton {
    id: tab

    property string picture: ""
    property string label: ""
    // The word of the key-press log line.
    property string logName: ""

    // The room before the tab: the accessory tabs keep 10 from the PC's,
    // and a hidden one takes no room at all, not even the gap.
    property real gap: 0
    // Where the battery icons sit: under the text, 110 from the tab's edge.
    readonly property real textBottom: 16 + 16

    width: visible ? gap + 273 : 0
    height: 66
    implicitHeight: 66
    padding: 0
    leftPadding: gap
    leftInset: gap
    focusPolicy: Qt.NoFocus

    onClicked: userOpened = false
    Keys.onPressed: function(event) {
        console.log("press key on " + tab.logName)
        event.accepted = true
    }

    background: Rectangle {
        color: tab.checked ? "#F2F3F4" : "#D3DBDF"
        border.color: tab.checked ? "#1E95D4" : "#B1B1B1"
        border.width: tab.checked ? 2 : 1
        radius: 5
    }

    contentItem: Item {
        Image {
            x: 17
            width: 70
            height: 70
            anchors.verticalCenter: parent.verticalCenter
            source: tab.picture
            asynchronous: true
            cache: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 70
            sourceSize.height: 70
            smooth: true
        }

        Text {
            objectName: "tabText"
            // 22 right of the picture.
            x: 17 + 70 + 22
            y: 16
            width: 62
            height: 16
            text: tab.label
            textFormat: Text.PlainText
            color: "#333333"
            font.pixelSize: 12
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
        }
    }
}
