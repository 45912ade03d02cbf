import QtQuick

// A card that opens the camera privacy page of the system's settings.
SettingButtonCard {
    iconSource: "../Resources/camera.svg"
    title: langSetting.camera

    onSettingClicked: deviceInfos.openCameraPrivacySettings()
}
