import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// A card with a picture, a title and a "Setting" button that opens a page of
// the system's settings; it keeps no state beyond the button's hover colour.
// Clicks on the title, and on the picture where it takes them, only clear the
// root's userOpened.
Item {
    id: card

    property int recWidth: 436
    property int recHeight: 70
    property string iconSource: ""
    property string title: ""
    property bool iconTakesClicks: true
    property bool settingHovered: false

    signal settingClicked()

    width: recWidth
    height: recHeight
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        id: box

        width: card.recWidth
        height: card.recHeight
        color: "#FCFBFB"
        border.color: "#E8E6E2"
        border.width: 1
        radius: 5

        Image {
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: card.iconSource
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true

            MouseArea {
                anchors.fill: parent
                enabled: card.iconTakesClicks
                onClicked: userOpened = false
            }
        }

        Item {
            objectName: "titleArea"
            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: parent.right
            anchors.rightMargin: 121
            anchors.verticalCenter: parent.verticalCenter
            height: 20

            CardText {
                width: parent.width
                text: card.title
                font.pixelSize: 14
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignTop
            }

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }
        }

        Button {
            objectName: "settingButton"
            anchors.right: parent.right
            anchors.rightMargin: 30
            y: 18
            width: BTNWIDTH
            height: 32
            enabled: true
            hoverEnabled: false
            onClicked: {
                userOpened = false
                card.settingClicked()
            }

            background: Rectangle {
                color: card.settingHovered ? "#EEF2F4" : "#FEFEFE"
                border.color: "#E8E6E2"
                border.width: 1
                radius: 5

                // Tracks hover only: clicks go on to the button.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onEntered: card.settingHovered = true
                    onExited: card.settingHovered = false
                }
            }

            // Plain text takes no hover, which the hover area needs.
            contentItem: CardText {
                text: langSetting.settingBtn
                textFormat: Text.PlainText
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
