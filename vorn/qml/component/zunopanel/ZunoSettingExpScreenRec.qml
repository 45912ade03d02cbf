import QtQuick

// The Zuno screen-rotation setting as a switch. The switch reads the setting
// when it is made and whenever it is shown or hidden, and hands each click's
// new state to the Zuno settings.
ZunoSettingRowCard {
    id: card

    property alias rotationSwitch: rotationSwitch

    iconSource: "../Resources/Zuno/ZunoSettingScreen.svg"
    title: langSetting.lockRotationTitleText

    ZunoStateSwitch {
        id: rotationSwitch
        objectName: "rotationSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        Component.onCompleted: selected = zunoFunctionSetting.getScreenRotationState()
        onClicked: zunoFunctionSetting.setScreenRotationState(selected)
        onVisibleChanged: selected = zunoFunctionSetting.getScreenRotationState()
    }
}
