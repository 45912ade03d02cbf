import QtQuick

// The on-screen display of the Zuno mode key: a small window of its own near
// the bottom of the screen that shows a picture and a text for 3 seconds,
// also while the root window is hidden. The back end finds it by its object
// name and calls showMessage; while the root window is shown it sends
// modeKeyPressed instead.
Window {
    id: osdWindow

    objectName: "osdWindow"
    width: 200
    height: 200
    color: "transparent"
    visible: false
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    // The picture and text of the last message.
    property string picture: "../Resources/Zuno/ZunoSettingSearch.svg"
    property string message: ""

    // The back end's key texts, shown in the language in force.
    readonly property var keyTexts: ({
        "性能模式": langSetting.ZunoLowPowerPopupText1,
        "均衡模式": langSetting.ZunoLowPowerPopupText2,
        "省电模式": langSetting.ZunoLowPowerPopupText3,
        "禁用触摸板": langSetting.ZunoLowPowerPopupText4,
        "启用触摸板": langSetting.ZunoLowPowerPopupText5
    })

    function showMessage(msg, svgPath) {
        console.log("osdWindow showMessage")
        const shown = keyTexts.hasOwnProperty(msg) ? keyTexts[msg] : msg
        picture = svgPath
        message = shown
        osdWindow.visible = false
        osdWindow.x = (Screen.width - 200) / 2
        osdWindow.y = Screen.height - 200 - 120
        osdWindow.visible = true
        osdPopup.open()
        hideTimer.restart()
        osdWindow.raise()
        osdWindow.requestActivate()
    }

    Connections {
        target: zunoFunctionSetting
        function onModeKeyPressed(centext, path) { osd.showMessage(centext, path) }
    }

    Timer {
        id: hideTimer

        objectName: "hideTimer"
        interval: 3000
        onTriggered: {
            console.log("osdWindow onTriggered window hide")
            osdPopup.close()
            osdWindow.close()
        }
    }

    // The message box and the controls and effects it draws with are
    // created at the first message, not with the window at the start.
    Loader {
        id: osdPopup

        readonly property var popup: item

        active: false
        source: "OsdPopup.qml"

        function open() {
            active = true
            popup.open()
        }
        function close() {
            if (popup)
                popup.close()
        }
    }
}
