import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The modal message box: a title, a message and a footer band with one
// button, two buttons or none. It dims the window and closes only through its
// single button or its owner; what the two side buttons do is the owner's.
Popup {
    id: popup

    property string textInput: ""
    property string titleTextInput: ""
    property string buttonTextInput: ""
    property bool singleButton: false
    property bool leftButtonVisible: false
    property bool rightButtonVisible: false
    property string leftButtonText: ""
    property string rightButtonText: ""

    signal abrodDownLoad()
    signal closePopup()
    signal singleBtnClicked()

    function openPopup() {
        popup.open()
    }

    width: 373
    height: 240
    padding: 1
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    Overlay.modal: Rectangle {
        color: "#99000000"
    }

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

    contentItem: Item {
        // Title, message and footer band, laid on the frame below the
        // buttons and below what owners place into the pop-up.
        Item {
            x: -popup.leftPadding
            y: -popup.topPadding
            width: popup.width
            height: popup.height

            Text {
                x: 10
                y: 30
                width: 353
                height: 20
                text: popup.titleTextInput
                font.pixelSize: 16
                font.family: FontRule.family(langSetting.loadDate)
                color: "#333333"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Rectangle {
                x: 20
                y: 60
                width: 333
                height: 80
                color: "#FFFFFF"

                Text {
                    anchors.fill: parent
                    text: popup.textInput
                    font.pixelSize: 12
                    font.family: FontRule.family(langSetting.loadDate)
                    color: "#7E7E7E"
                    lineHeight: 1.5
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }
            }

            CurvedRectangle {
                width: parent.width
                height: 80
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                cornersRadius: [0, 0, 10, 10]
                color: "#F3F3F3"
                borderColor: "#8E8E8F"
                borderWidth: 1
            }
        }

        PopupButton {
            x: 110
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            visible: popup.singleButton
            text: popup.buttonTextInput
            labelColor: "#FFFFFF"
            fillColor: isMouseHovering ? "#00A0F3" : "#1E95D4"
            onClicked: {
                popup.close()
                popup.singleBtnClicked()
            }
        }

        PopupButton {
            x: 30
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            visible: popup.leftButtonVisible
            text: popup.leftButtonText
            onClicked: popup.abrodDownLoad()
        }

        PopupButton {
            anchors.right: parent.right
            anchors.rightMargin: 29
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            visible: popup.rightButtonVisible
            text: popup.rightButtonText
            onClicked: popup.closePopup()
        }
    }
}
