import QtQuick

// An on/off switch with its state text 10 px to its left ("On" or "Close");
// the item is the switch's size, so its users place it by the switch. A
// click on the text clears the root's userOpened and does nothing else.
Item {
    id: stateSwitch

    property alias toggle: toggle
    property alias selected: toggle.selected
    readonly property real stateTextWidth: stateText.width

    signal clicked()

    width: toggle.width
    height: toggle.height

    CustomSwitch {
        id: toggle
        objectName: "stateSwitchToggle"
        onClicked: stateSwitch.clicked()
    }

    CardText {
        id: stateText
        objectName: "stateSwitchText"
        anchors.right: toggle.left
        anchors.rightMargin: 10
        anchors.verticalCenter: toggle.verticalCenter
        text: toggle.selected ? langSetting.openSwitch : langSetting.closeSwitch
        font.pixelSize: 14
        font.weight: 350

        MouseArea {
            anchors.fill: parent
            onClicked: userOpened = false
        }
    }
}
