import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// A card that opens the display settings, where the screen's rotation lock
// is set. It keeps no state beyond its hover colour.
Item {
    id: lockRotationCard

    property int recWidth: 436
    property int recHeight: 70

    width: recWidth
    height: recHeight
    implicitWidth: width
    implicitHeight: height

    Component.onCompleted: console.log("lock rotation rec completed.")

    Rectangle {
        id: lockRotationRec

        width: lockRotationCard.recWidth
        height: lockRotationCard.recHeight
        color: "#FCFBFB"
        border.color: "#E8E6E2"
        border.width: 1
        radius: 5

        Image {
            id: lockRotationImg
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "../Resources/lockRotation.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        Item {
            id: lockRotationText
            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: parent.right
            anchors.rightMargin: 121
            anchors.verticalCenter: parent.verticalCenter
            height: 20

            Text {
                id: lockRotationTitleText
                width: parent.width
                text: langSetting.lockRotationTitleText
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
            }

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }
        }

        Button {
            id: rotationLockSettingBtn
            anchors.right: parent.right
            anchors.rightMargin: 30
            y: 18
            width: BTNWIDTH
            height: 32
            enabled: true
            hoverEnabled: false
            onClicked: {
                userOpened = false
                deviceInfos.openRotationLockSettings()
            }

            background: Rectangle {
                color: mouseArea.containsMouse ? "#EEF2F4" : "#FEFEFE"
                border.color: "#E8E6E2"
                border.width: 1
                radius: 5
            }

            // Tracks hover only: clicks go on to the button.
            MouseArea {
                id: mouseArea
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }

            contentItem: Text {
                text: langSetting.settingBtn
                color: "#333333"
                font.pixelSize: 12
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
