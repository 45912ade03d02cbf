import QtQuick

// The main window in the root's page area. It names the start configuration
// beside the program as the device pages' settings file.
Item {
    id: mainItem

    anchors.fill: parent

    Component.onCompleted: dataPath = fileSourcePath + "/start_config.ini"
}
