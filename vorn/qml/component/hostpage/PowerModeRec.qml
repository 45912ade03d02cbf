import QtQuick
import "fontRule.js" as FontRule

// The power-mode card: icon, title and the drop-down, which holds all the
// behaviour and shows or hides this card (by the id its creator gives it,
// which is also the card's own).
Item {
    id: powModeRec

    property int recWidth: 436
    property int recHeigh: 70

    width: recWidth
    height: powerModeRec.height
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        id: powerModeRec

        width: powModeRec.recWidth
        height: powModeRec.recHeigh
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            id: powerModeImg
            x: 19
            y: 25
            width: 20
            height: 20
            source: "../Resources/powerMode.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        Text {
            id: powerModeText
            x: 60
            y: 25
            text: langSetting.powerMode
            color: "#333333"
            font.pixelSize: 14
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter
        }

        PowerModeDropdown {
            id: powerModeDropdown
            anchors.right: parent.right
            anchors.rightMargin: 22
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
