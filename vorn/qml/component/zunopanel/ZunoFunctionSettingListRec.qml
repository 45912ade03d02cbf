import QtQuick
import "fontRule.js" as FontRule

// The Zuno page's entry to its settings panel: a click anywhere on the card
// shows the panel in place of the card column.
Item {
    id: card

    property int recWidth: 436
    property int recHeight: 70

    width: recWidth
    height: recHeight
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            x: 19
            y: 25
            width: 20
            height: 20
            source: "../Resources/Zuno/ZunoSetting.svg"
            sourceSize.width: 20
            sourceSize.height: 20
        }

        Text {
            x: 60
            y: 25
            text: langSetting.ZunoFunctionSetting
            color: "#333333"
            font.pixelSize: 14
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter
        }

        Image {
            x: 396
            y: 29
            width: 6
            height: 12
            source: "../Resources/pathRight.svg"
            sourceSize.width: 6
            sourceSize.height: 12
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                userOpened = false
                zunoSettingVisable = true
                switchMenuZunoSettingLayout.currentIndex = 1
            }
        }
    }
}
