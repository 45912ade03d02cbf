import QtQuick
import "fontRule.js" as FontRule

// The card of what the PC does when its power adapter is removed: the title,
// a description of the confirmed choice and the drop-down that changes it.
Item {
    id: noPowerModeRec

    property int recWidth: 436
    property int recHeigh: 70

    width: recWidth
    height: noPowerRec.height
    implicitWidth: width
    implicitHeight: height

    function getDescriptionFromIndex(index) {
        switch (index) {
        case 0: return langSetting.batteryPoweredTextNew
        case 1: return langSetting.sleepTextNew
        case 2: return langSetting.hibernateTextNew
        default: return "Default description"
        }
    }

    Rectangle {
        id: noPowerRec

        width: noPowerModeRec.recWidth
        height: noPowerText.height + 30
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        MouseArea {
            anchors.fill: parent
            onClicked: userOpened = false
        }

        Image {
            id: noPowerImg
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "../Resources/battery.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        Item {
            id: noPowerText

            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: powerDropdown.left
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            height: noPowerTitleText.height + descriptionText.height + 5

            Text {
                id: noPowerTitleText
                width: parent.width
                text: langSetting.crossScenarioPowerMode
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
            }

            Text {
                id: descriptionText
                anchors.top: noPowerTitleText.bottom
                anchors.topMargin: 2
                width: parent.width
                text: noPowerModeRec.getDescriptionFromIndex(powerDropdown.previousIndex)
                color: "#7E7E7E"
                font.pixelSize: 12
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                wrapMode: Text.WordWrap
            }
        }

        PowerDropdown {
            id: powerDropdown
        }
    }
}
