import QtQuick

// What the Right-Ctrl key does while a Zuno is attached: "Copilot" turns it
// into Windows + C, "Right-Ctrl" leaves it alone. It shows the stored choice
// that its record read at the start; each pick is handed to the Zuno
// settings at once.
ZunoSettingRowCard {
    id: card

    property ZunoPanelRecord record
    property alias copilotDropdown: copilotDropdown

    iconSource: "../Resources/Zuno/ZunoSettingCopilot.svg"
    title: langSetting.ZunoFunctionCopilot

    CustomDropdown {
        id: copilotDropdown
        objectName: "copilotDropdown"
        width: 128
        height: 32
        anchors.right: parent.right
        anchors.rightMargin: 30
        model: ["Copilot", "Right-Ctrl"]

        Component.onCompleted: currentIndex = card.record.copilotKeyState

        onActivated: {
            zunoFunctionSetting.setCopilotKeyState(currentIndex)
            console.log("ZunoSettingExpCopilotRec copilotDropdown onActivated: " + currentIndex)
        }
    }
}
