import QtQuick
import "fontRule.js" as FontRule

// Keyboard wake-up of the Zuno: a switch turns it on ("always") or off, and
// while it is on the card unfolds to a row that chooses how long after the
// PC has gone to sleep the keyboard may wake it. Every choice is handed to
// the Zuno settings, which pass it to the service.
Item {
    id: card

    property int recWidth: 436
    property bool isExpand: false
    property alias wakeUpSwitch: wakeUpSwitch
    property alias wakeUpDropdown: wakeUpDropdown

    width: recWidth
    height: frame.height
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        id: frame
        width: card.recWidth
        height: titleArea.height + wakeUpRow.height
        color: "white"
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"
    }

    Rectangle {
        id: titleArea
        width: card.recWidth
        height: titleText.height + descriptionText.height + 38
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "../Resources/Zuno/ZunoSettingKeyboard.svg"
            sourceSize.width: 20
            sourceSize.height: 20
        }

        CardText {
            id: titleText
            x: 60
            y: 16
            text: langSetting.ZunoFunctionKeypad
            font.pixelSize: 14
        }

        Image {
            id: arrow
            objectName: "wakeUpArrow"
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 6
            visible: wakeUpSwitch.selected
            source: card.isExpand ? "../Resources/pathUp.svg" : "../Resources/pathDown.svg"
            sourceSize.width: 12
            sourceSize.height: 6
        }

        MouseArea {
            objectName: "titleClickArea"
            anchors.fill: parent
            onClicked: {
                if (wakeUpSwitch.selected)
                    card.isExpand = !card.isExpand
            }
        }

        ZunoStateSwitch {
            id: wakeUpSwitch
            objectName: "wakeUpSwitch"
            anchors.right: selected ? arrow.left : parent.right
            anchors.rightMargin: selected ? 20 : 30
            anchors.verticalCenter: parent.verticalCenter
            Component.onCompleted: selected = zunoFunctionSetting.getWakeUpStatus() >= 0
            onClicked: {
                card.isExpand = selected
                zunoFunctionSetting.setWakeUpStatus(selected ? 3 : -1)
            }
        }

        Text {
            id: descriptionText
            x: 60
            anchors.top: titleText.bottom
            anchors.topMargin: 6
            width: card.recWidth - 60 - 150
            text: langSetting.ZunoFunctionKeypadDesc
            color: "#7E7E7E"
            font.pixelSize: 12
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }

    Item {
        id: wakeUpRow
        objectName: "wakeUpRow"
        anchors.top: titleArea.bottom
        width: card.recWidth
        height: card.isExpand ? 70 : 0
        visible: card.isExpand

        CardText {
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            text: "进入睡眠后支持唤醒时间"
            font.pixelSize: 14
        }

        CustomDropdown {
            id: wakeUpDropdown
            objectName: "wakeUpDropdown"
            width: 128
            height: 32
            anchors.right: parent.right
            anchors.rightMargin: 30
            model: ["5分钟", "10分钟", "30分钟", "一直"]

            Component.onCompleted: {
                const index = zunoFunctionSetting.getWakeUpStatus()
                currentIndex = index > 0 ? index : 0
            }

            onActivated: zunoFunctionSetting.setWakeUpStatus(currentIndex)
        }
    }
}
