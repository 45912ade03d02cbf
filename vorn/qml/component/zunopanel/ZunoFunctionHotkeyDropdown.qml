import QtQuick

// A narrow drop-down of the mode key's three roles: mode key, shortcut key,
// quick-launch key. It starts on the first and stores each pick as the mode
// key's function.
CustomDropdown {
    id: dropdown

    width: 90
    height: 32
    popupWidth: 128
    model: ["模式键", "快捷键", "快捷启动键"]
    currentIndex: 0

    onActivated: {
        console.log("ZunoFunctionHotkeyDropdown onActivated: " + currentIndex)
        zunoFunctionSetting.setModeKeyState(currentIndex)
    }
}
