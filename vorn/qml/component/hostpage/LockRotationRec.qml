import QtQuick

// A card that opens the display settings, where the screen's rotation lock
// is set.
SettingButtonCard {
    iconSource: "../Resources/lockRotation.svg"
    title: langSetting.lockRotationTitleText
    // Only the title and the button take clicks on this card.
    iconTakesClicks: false

    Component.onCompleted: console.log("lock rotation rec completed.")
    onSettingClicked: deviceInfos.openRotationLockSettings()
}
