import QtQuick

// A card that opens the microphone privacy page of the system's settings.
SettingButtonCard {
    iconSource: "../Resources/mic.svg"
    title: langSetting.mic

    onSettingClicked: deviceInfos.openMicrophonePrivacySettings()
}
