import QtQuick
import QtQuick.Window
import "../component/fontRule.js" as FontRule

// The full-screen window that covers the screen while the BIOS flash utility
// runs. It has no button: the device update card closes it.
Window {
    id: biosUpdateWindow

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)
    property bool firstFrameDrawn: false

    onFrameSwapped: firstFrameDrawn = true

    flags: Qt.Window | Qt.FramelessWindowHint
    width: Screen.width
    height: Screen.height

    Rectangle {
        anchors.centerIn: parent
        width: 384
        height: 183
        color: "#FFFFFF"

        Item {
            x: 96
            width: 192
            height: 51

            Text {
                anchors.centerIn: parent
                text: langSetting.biosing
                font.pixelSize: 36
                font.weight: Font.Normal
                font.family: biosUpdateWindow.fontFamily
                color: "#333333"
            }
        }

        Item {
            anchors.bottom: parent.bottom
            width: 384
            height: 60

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 5
                text: langSetting.biosUpdateingText
                font.pixelSize: 16
                font.weight: Font.Normal
                font.family: biosUpdateWindow.fontFamily
                lineHeight: 1.2
                color: "#7E7E7E"
                wrapMode: Text.NoWrap
            }
        }
    }
}
