import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The feedback form of a signed-in user: at most 500 UTF-16 units of free
// text, sent with the account's e-mail address. A banner tells the outcome
// for 3 s; after a success the form empties itself and closes.
Popup {
    id: feedback

    property int maxInput: 500
    property bool mouseOnClose: false

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    function setFocus() {
        inputField.forceActiveFocus()
    }

    // The text's first maxInput units, one fewer when the cut would leave
    // the first half of a surrogate pair behind.
    function clipped(text) {
        const code = text.charCodeAt(maxInput - 1)
        return text.substring(0, code >= 0xD800 && code <= 0xDBFF ? maxInput - 1 : maxInput)
    }

    // Close and Cancel: an empty form closes at once, a written one asks.
    function leave() {
        if (inputField.text === "") {
            userOpened = false
            feedbackPopup.close()
        } else {
            cancelFeedbackPopup.open()
            userOpened = false
        }
    }

    width: 500
    height: 580
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    background: Rectangle {
        color: "#F2F3F4"
        radius: 10
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 10
            color: "#80000000"
        }
    }

    // On the content item, laid out by hand.
    Item {
        objectName: "content"
        anchors.fill: parent

        Image {
            x: 18
            y: 20
            width: 22
            height: 24
            sourceSize.width: 22
            sourceSize.height: 24
            source: "../Resources/feedback.svg"
        }

        FormText {
            x: 45
            y: 18
            text: langSetting.feedback
            font.pixelSize: 18
        }

        Rectangle {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 11
            width: 20
            height: 20
            radius: 3
            color: "transparent"
            border.width: feedback.mouseOnClose ? 1 : 0
            border.color: "#B1B1B1"

            Image {
                anchors.centerIn: parent
                width: 12
                height: 12
                sourceSize.width: 12
                sourceSize.height: 12
                source: "../Resources/closeWindow.svg"
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onEntered: feedback.mouseOnClose = true
                onExited: feedback.mouseOnClose = false
                onClicked: feedback.leave()
            }
        }

        FormText {
            x: 24
            y: 67
            text: langSetting.feedbackText.replace("%1", () => loginUserName)
            color: "#7E7E7E"
            lineHeight: 1.5
            textFormat: Text.PlainText
        }

        Rectangle {
            id: inputFrame
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122
            width: 438
            height: 251
            color: "#F2F3F4"
            radius: 5
            border.width: 1
            border.color: "#7E7E7E"

            ScrollView {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                width: 410
                height: 208
                clip: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical.policy: ScrollBar.AsNeeded

                TextArea {
                    id: inputField
                    objectName: "inputField"
                    width: 400
                    height: Math.max(198, implicitHeight)
                    focus: true
                    padding: 0
                    font.pixelSize: 12
                    color: "#333333"
                    wrapMode: TextEdit.Wrap
                    background: null
                    onTextChanged: {
                        if (text.length >= feedback.maxInput) {
                            const kept = feedback.clipped(text)
                            if (kept !== text)
                                text = kept
                            cursorPosition = text.length
                        }
                    }
                }
            }

            Label {
                objectName: "lengthCounter"
                anchors.right: parent.right
                anchors.rightMargin: 11
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 11
                text: inputField.text.length + "/" + feedback.maxInput
            }
        }

        FormText {
            x: 24
            y: 390
            text: langSetting.privacyText
            color: "#7E7E7E"
        }

        FormButton {
            id: submitBtn
            objectName: "submitBtn"
            x: 100
            enabled: inputField.text !== ""
            text: langSetting.submit
            labelColor: "#FFFFFF"
            fillColor: !enabled ? "#B1B1B1" : isMouseHovering ? "#00A0F3" : "#1E95D4"
            onClicked: {
                console.log("click submitBtn to request add feedback information.")
                vornWebClient.addFeedbackInformationRequestThread(mainItem.loginEmail, inputField.text)
            }
        }

        FormButton {
            id: cancelBtn
            objectName: "cancelBtn"
            x: 246
            text: langSetting.cancel
            labelColor: "#333333"
            fillColor: isMouseHovering ? "#EEF2F4" : "#F3F3F3"
            onClicked: feedback.leave()
        }

        Banner {
            id: backgroundRec
            objectName: "backgroundRec"
            text: langSetting.feedbackSucc
        }

        Banner {
            id: failedBackgroundRec
            objectName: "failedBackgroundRec"
            text: langSetting.feedbackFailed
        }
    }

    Timer {
        id: myTimer
        objectName: "myTimer"
        interval: 3000
        onTriggered: {
            backgroundRec.visible = false
            inputField.text = ""
            inputField.forceActiveFocus()
            userOpened = false
            feedbackPopup.close()
        }
    }

    Timer {
        id: myFailedTimer
        objectName: "myFailedTimer"
        interval: 3000
        onTriggered: {
            failedBackgroundRec.visible = false
            userOpened = false
        }
    }

    CustomPopup {
        id: cancelFeedbackPopup
        objectName: "cancelFeedbackPopup"
        titleTextInput: langSetting.cancelFeedbackTitle
        textInput: langSetting.cancelFeedbackText
        leftButtonVisible: true
        rightButtonVisible: true
        leftButtonText: langSetting.yesBtn
        rightButtonText: langSetting.denyBtn
        onClosePopup: close()
        onAbrodDownLoad: {
            close()
            inputField.text = ""
            userOpened = false
            feedbackPopup.close()
        }
    }

    Connections {
        target: vornWebClient

        function onUserAddFeedbackInformationSuccess() {
            backgroundRec.visible = true
            myTimer.start()
        }
        function onUserAddFeedbackInformationFailed() {
            failedBackgroundRec.visible = true
            myFailedTimer.start()
        }
    }

    component FormText: Text {
        font.pixelSize: 12
        font.weight: Font.Normal
        font.family: feedback.fontFamily
        color: "#333333"
    }

    component FormButton: PopupButton {
        width: 136
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 49
    }

    // Covers the form above everything and lets input through.
    component Banner: Rectangle {
        property alias text: bannerText.text
        anchors.fill: parent
        z: 1
        color: "#F2F3F4"
        opacity: 0.9
        radius: 10
        visible: false

        Text {
            id: bannerText
            anchors.centerIn: parent
            width: parent.width
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            font.weight: Font.Normal
            font.family: feedback.fontFamily
            lineHeight: 1.3
            color: "#333333"
        }
    }
}
