import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The device update card's message after a failed BIOS flash: one OK button
// that closes it.
Popup {
    id: errorPopup

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    width: 373
    height: 240
    padding: 1
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    background: Rectangle {
        color: "#FFFFFF"
        radius: 10
        border.width: 1
        border.color: "#8E8E8F"
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 5
            color: "#80000000"
        }
    }

    // The frame's whole area, whatever the padding.
    Item {
        Item {
            x: -errorPopup.leftPadding
            y: -errorPopup.topPadding
            width: errorPopup.width
            height: errorPopup.height

            Text {
                x: 10
                y: 30
                width: 353
                height: 20
                text: langSetting.biosErrTitle
                font.pixelSize: 16
                font.family: errorPopup.fontFamily
                color: "#333333"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Text {
                x: 20
                y: 60
                width: 333
                height: 80
                text: langSetting.biosErrText
                font.pixelSize: 12
                font.family: errorPopup.fontFamily
                color: "#7E7E7E"
                lineHeight: 1.5
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            CurvedRectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 80
                cornersRadius: [0, 0, 10, 10]
                color: "#F3F3F3"
                borderColor: "#8E8E8F"
                borderWidth: 1
            }

            PopupButton {
                id: reTryButton
                objectName: "reTryButton"
                x: 141
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 25
                width: 90
                text: langSetting.sureBtn
                labelColor: "#FFFFFF"
                fillColor: isMouseHovering ? "#3DA5D9" : "#1E95D4"
                onClicked: errorPopup.close()
            }
        }
    }
}
