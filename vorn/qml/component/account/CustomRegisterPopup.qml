import QtQuick
import "emailRule.js" as EmailRule

// Registration step 1: user name, e-mail address and an optional picture.
// A free address is handed to the main window, a code is mailed to it and
// step 2 opens. The button waits for the check's answer, but no longer than
// a local time-out beyond the web client's, also over a closing, so that one
// check at most is in force. Its answer counts only while the fields show
// the address and name it was sent with; else it only ends the check.
AccountPopupFrame {
    id: popup

    readonly property string username: inputAccoount.text
    property bool customImg: false
    readonly property bool checking: checkTimeout.running
    property alias checkTimeout: checkTimeout
    // The address and name of the check in force, or null.
    property var checked: null

    // Ends the check in force: true when its answer is for what the fields
    // show.
    function takeAnswer() {
        const sent = checked
        checked = null
        checkTimeout.stop()
        return sent !== null && popup.opened && sent.email === inputEmailText.text
               && sent.name === inputAccoount.text
    }

    function send() {
        console.log("test " + inputAccoount.text + inputEmailText.text + ".")
        if (checking)
            return
        if (inputAccoount.text === "" || inputEmailText.text === "") {
            registerErrorRec.show(langSetting.usernameorEmailNotNone)
            return
        }
        if (!EmailRule.isValidAddress(inputEmailText.text)) {
            registerErrorRec.show(langSetting.emailFormatError)
            return
        }
        registerErrorRec.visible = false
        checked = { email: inputEmailText.text, name: inputAccoount.text }
        checkTimeout.start()
        vornWebClient.checkEmailRequestThread(inputEmailText.text)
    }

    height: 400
    titleText: langSetting.registration

    onAboutToShow: {
        userRegisterImgFlag = false
        userRegisterImgPath = ""
    }
    onClosed: {
        inputAccoount.text = ""
        inputEmailText.text = ""
        registerErrorRec.visible = false
        registerErrorRec.text = ""
    }

    // Longer than the web client's two transfers of a check (its service
    // token, then the check), 5 s each at most, after which no answer comes.
    Timer {
        id: checkTimeout
        interval: 11000
        onTriggered: popup.checked = null
    }

    Connections {
        target: vornWebClient

        function onUserEmailIsRegisteredForRegister() {
            if (popup.takeAnswer())
                registerErrorRec.show(langSetting.emailRegistered)
        }

        function onUserEmailNotRegisteredForRegister() {
            if (!popup.takeAnswer())
                return
            userEmail = inputEmailText.text
            userAccountName = inputAccoount.text
            vornWebClient.sendVerifyCodeEmailRequestThread(inputEmailText.text, 1)
            popup.close()
            registerVerficationCodePopup.open()
        }
    }

    AccountAvatar {
        id: accountCircleRec
        y: 50
        anchors.horizontalCenter: parent.horizontalCenter
        fill: "transparent"
        pictureShown: true
        picture: userRegisterImgFlag ? userRegisterImgPath : accountImg
        onPicked: url => {
            userRegisterImgFlag = true
            userRegisterImgPath = url
            console.log("user register img path: " + url)
        }
    }

    ErrorLine {
        id: registerErrorRec
        objectName: "registerErrorRec"
        width: 210
        anchors.bottom: usernameRec.top
        anchors.right: usernameRec.right
    }

    component LabelledBox: Item {
        property alias label: label.text
        property alias icon: icon.source
        property alias box: box
        default property alias content: box.data

        width: 260
        height: 54
        anchors.horizontalCenter: parent.horizontalCenter

        Text {
            id: label
            color: "#333333"
        }

        Rectangle {
            id: box
            y: 20
            width: 260
            height: 32
            radius: 5
            color: "transparent"
            border.width: 1
            border.color: "#7E7E7E"

            Image {
                id: icon
                width: 32
                height: 32
                sourceSize.width: width
                sourceSize.height: height
            }
        }
    }

    LabelledBox {
        id: usernameRec
        objectName: "usernameRec"
        y: 160
        label: langSetting.userName
        icon: "../Resources/loginS.svg"

        AccountField {
            id: inputAccoount
            objectName: "inputAccoount"
            x: 33
            y: 1
            width: 210
            height: 30
            fontFamily: popup.fontFamily
            maximumLength: 20
            validator: RegularExpressionValidator { regularExpression: /^[0-9a-zA-Z]*$/ }
            onTextChanged: {
                if (/\s/.test(text)) {
                    text = text.replace(/\s+/g, "")
                    cursorPosition = text.length
                }
            }
            Keys.onReturnPressed: inputEmailText.forceActiveFocus()
            Keys.onEnterPressed: inputEmailText.forceActiveFocus()
        }
    }

    LabelledBox {
        id: emailRec
        objectName: "emailRec"
        y: 223
        label: langSetting.mailBox
        icon: "../Resources/registerEmail.svg"

        AccountField {
            id: inputEmailText
            objectName: "inputEmailText"
            x: 33
            y: 1
            width: 210
            height: 30
            fontFamily: popup.fontFamily
            maximumLength: 30
            validator: RegularExpressionValidator { regularExpression: /^[0-9a-zA-Z@.]*$/ }
            Keys.priority: Keys.BeforeItem
            Keys.onPressed: event => {
                const kind = EmailRule.keyKind(event)
                event.accepted = kind !== "edit" && kind !== "allowed"
                if (kind === "enter") {
                    popup.send()
                } else if (kind === "allowed") {
                    if (registerErrorRec.text === langSetting.emailFormat)
                        registerErrorRec.visible = false
                } else if (kind === "refused") {
                    console.log("illegally input in register popup")
                    registerErrorRec.show(langSetting.emailFormat)
                }
            }
        }
    }

    AccountButton {
        id: registerRec
        objectName: "registerRec"
        y: 307
        anchors.horizontalCenter: parent.horizontalCenter
        text: langSetting.registration
        fontFamily: popup.fontFamily
        waiting: popup.checking
        mouseArea.enabled: !popup.checking
        onClicked: popup.send()
    }
}
