import QtQuick

// A narrow drop-down of what the Right-Ctrl key does while a Zuno is
// attached, "Copilot" or "Right-Ctrl": the setting of the Copilot-key card.
// It shows the stored choice when it is made and follows only its own picks.
CustomDropdown {
    id: dropdown

    width: 90
    height: 32
    popupWidth: 128
    model: ["Copilot", "Right-Ctrl"]

    Component.onCompleted: {
        currentIndex = zunoFunctionSetting.getCopilotKeyState()
        console.log("ZunoFunctionCopilotDropdown onCompleted: " + currentIndex)
        if (currentIndex >= model.length)
            currentIndex = 0
    }

    onActivated: {
        console.log("ZunoFunctionCopilotDropdown onActivated: " + currentIndex)
        zunoFunctionSetting.setCopilotKeyState(currentIndex)
    }
}
