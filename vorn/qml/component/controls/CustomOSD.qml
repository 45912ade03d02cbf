import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import "fontRule.js" as FontRule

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

    Popup {
        id: osdPopup

        width: 150
        height: 100
        padding: 1
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        anchors.centerIn: Overlay.overlay

        background: Rectangle {
            color: "#F2F3F4"
            radius: 10
            layer.enabled: true
            layer.effect: DropShadow {
                color: "#60000000"
                radius: 20
                samples: 20
                horizontalOffset: 0
                verticalOffset: 10
            }
        }

        contentItem: Item {
            Image {
                objectName: "osdImage"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                width: 36
                height: 36
                source: osdWindow.picture
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
            }

            Text {
                objectName: "osdText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.6
                text: osdWindow.message
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                textFormat: Text.RichText
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
