import QtQml

// What the Zuno settings panel shows of the stored Zuno settings when its
// cards are made. The main window makes this at the start, where the cards
// were made with their page: it reads the settings then and writes the
// cards' lines, so that a panel made at the first showing of its page shows
// what was stored at the start, as before. The recorded hotkey follows the
// back end's changes.
QtObject {
    id: record

    property int modeKeyState: 0
    property string hotkeyMenual: ""
    property int hotkeySuggestIndex: 0
    property string appPath: ""
    property string folderPath: ""
    property string filePath: ""
    property int copilotKeyState: 0

    // The recorded hotkey was read again, on the back end's change.
    signal hotkeyMenualRead()

    // In the order in which the cards read them when they were made.
    Component.onCompleted: {
        copilotKeyState = zunoFunctionSetting.getCopilotKeyState()
        console.log("ZunoSettingExpCopilotRec copilotDropdown onCompleted: " + copilotKeyState)
        filePath = zunoFunctionSetting.getFileToRegistry()
        console.log("ZunoSettingExpModeRec file: " + filePath)
        folderPath = zunoFunctionSetting.getFolderToRegistry()
        console.log("ZunoSettingExpModeRec folder: " + folderPath)
        appPath = zunoFunctionSetting.getAppExePath()
        console.log("ZunoSettingExpModeRec app: " + appPath)
        hotkeySuggestIndex = zunoFunctionSetting.getHotkeySuggestIndex()
        console.log("ZunoSettingExpModeRec idHotkeyDropdown onCompleted: " + hotkeySuggestIndex)
        hotkeyMenual = zunoFunctionSetting.getHotkeyMenual()
        modeKeyState = zunoFunctionSetting.getModeKeyState()
        console.log("ZunoSettingExpModeRec idTitleDropdown onCompleted: " + modeKeyState)
    }

    property Connections backEnd: Connections {
        target: zunoFunctionSetting
        function onHotkeyMenualChanged() {
            record.hotkeyMenual = zunoFunctionSetting.getHotkeyMenual()
            record.hotkeyMenualRead()
        }
    }
}
