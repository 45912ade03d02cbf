import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The confirmation of a power setting: a title, a hint and the buttons Yes
// and No, the only way to close it. Each button reports itself and then
// closes the pop-up.
Popup {
    id: confirmDialog
    objectName: "confirmDialog"

    property string hint: ""

    signal yesClicked()
    signal noClicked()

    width: 373
    height: 240
    padding: 1
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    background: Rectangle {
        color: "#FFFFFF"
        border.width: 1
        border.color: "#8E8E8F"
        radius: 10
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 5
            color: "#80000000"
        }
    }

    // Laid into the content area, which the padding insets by 1 px.
    CurvedRectangle {
        id: curvedRec
        width: parent.width
        height: 80
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        cornersRadius: [0, 0, 10, 10]
        color: "#F3F3F3"
        borderColor: "#8E8E8F"
        borderWidth: 1
    }

    Text {
        id: titleText
        y: 36
        anchors.horizontalCenter: parent.horizontalCenter
        text: langSetting.powerPopupTitle
        color: "#333333"
        font.pixelSize: 16
        font.family: FontRule.family(langSetting.loadDate)
    }

    Rectangle {
        x: 30
        y: 60
        width: 313
        height: 80
        color: "#FFFFFF"

        Text {
            id: hintText
            anchors.fill: parent
            text: confirmDialog.hint
            color: "#7E7E7E"
            font.pixelSize: 12
            font.family: FontRule.family(langSetting.loadDate)
            lineHeight: 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    PopupButton {
        id: yesButton
        objectName: "yesButton"
        x: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25
        text: langSetting.yesBtn
        onClicked: {
            confirmDialog.yesClicked()
            confirmDialog.close()
        }
    }

    PopupButton {
        id: noButton
        objectName: "noButton"
        anchors.right: parent.right
        anchors.rightMargin: 29
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25
        text: langSetting.denyBtn
        onClicked: {
            confirmDialog.noClicked()
            confirmDialog.close()
        }
    }
}
