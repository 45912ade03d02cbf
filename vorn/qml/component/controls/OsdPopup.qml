import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The on-screen display's message box: the picture and text of the window
// "osdWindow" it is shown in, on a shadowed rounded panel.
Popup {
    id: osdPopup

    objectName: "osdPopup"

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
        layer.effect: ShadowEffect {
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
