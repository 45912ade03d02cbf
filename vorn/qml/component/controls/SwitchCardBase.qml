import QtQuick
import "fontRule.js" as FontRule

// A card with a title, a description and an on/off switch with its state
// text, as high as its text block plus 30. Clicks on the texts clear the
// root's userOpened; a click on the switch is reported by switchClicked with
// the new state, for the card to send it.
Item {
    id: card

    property int recWidth: 436
    property string iconSource: ""
    property string title: ""
    property string description: ""
    property bool switchEnabled: true
    // The text block ends 25 px before the state text, or 121 px before the
    // card's right edge.
    property bool textBesideLabel: false
    property alias toggle: cardSwitch

    signal switchClicked(bool on)

    width: recWidth
    height: box.height
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        id: box

        width: card.recWidth
        height: textBlock.height + 30
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: card.iconSource
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        Item {
            id: textBlock
            objectName: "textBlock"

            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: card.textBesideLabel ? stateText.left : parent.right
            anchors.rightMargin: card.textBesideLabel ? 25 : 121
            anchors.verticalCenter: parent.verticalCenter
            height: titleText.height + descriptionText.height + 5

            Text {
                id: titleText
                width: parent.width
                text: card.title
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
            }

            Text {
                id: descriptionText
                anchors.top: titleText.bottom
                anchors.topMargin: 2
                width: parent.width
                text: card.description
                color: "#7E7E7E"
                font.pixelSize: 12
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                wrapMode: Text.WordWrap
            }

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }
        }

        Text {
            id: stateText
            objectName: "stateText"
            anchors.right: parent.right
            anchors.rightMargin: 73
            anchors.top: cardSwitch.top
            anchors.topMargin: 1
            text: cardSwitch.selected ? langSetting.openSwitch : langSetting.closeSwitch
            color: "#333333"
            font.pixelSize: 12
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }
        }

        CustomSwitch {
            id: cardSwitch
            objectName: "cardSwitch"
            anchors.right: parent.right
            anchors.rightMargin: 23
            anchors.verticalCenter: parent.verticalCenter
            enabled: card.switchEnabled
            onClicked: card.switchClicked(selected)
        }
    }
}
