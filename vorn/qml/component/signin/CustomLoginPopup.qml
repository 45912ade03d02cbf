import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "emailRule.js" as EmailRule

// Sign-in by e-mail or by phone: the input is checked here, the service is
// asked whether the account exists and only then, through the sign-in
// record, to sign in. The record lives from the start: it handles the
// sign-in answers, also those that come before this pop-up is made (the
// remembered sign-in at start, the sign-in after a registration), holds the
// account to prefill and "Remember me", and tells the pop-up how a sign-in
// ended.
AccountPopupFrame {
    id: loginPop

    required property SignInRecord record
    property int loginMethod: 1
    property bool passwordVisible: false
    property string phoneAreaCodeForLogin: ""

    // An existence check of this pop-up awaits its answer: answers that come
    // without one (after a closing) sign nobody in.
    property bool checkPending: false
    // A check or a sign-in of this pop-up runs: the button is grey and
    // Enter does nothing.
    property bool requestPending: false
    // The password field holds the remembered password, or what is left of
    // it after edits: it is never shown in clear, and revealing it empties
    // the field. Only an emptied field takes a password of its own again.
    property bool rememberedPasswordShown: false
    // The remembered password went into the field and its undo history has
    // not started afresh since (a different text set from code does that):
    // undo and redo, which could bring it back after the field was emptied,
    // do nothing meanwhile.
    property bool rememberedPasswordInHistory: false

    objectName: "loginPopup"
    height: 350
    titleLeft: 14
    titleWidth: 200
    titleText: langSetting.login

    onOpened: {
        requestPending = false
        errorLine.visible = false
        inputAccoount.forceActiveFocus()
    }

    onClosed: {
        record.accountLocked = false
        inputAccoount.text = ""
        clearPassword()
        accountPhoneRec.reset()
        phoneAreaCodeForLogin = ""
        loginMethod = 1
        checkPending = false
    }

    function startCheck(check) {
        requestPending = true
        checkPending = true
        errorLine.visible = false
        check()
    }

    function clickLogin() {
        if (requestPending)
            return
        const phoneNumber = accountPhoneRec.inputPhoneNum.text
        if (loginMethod === 1) {
            console.log("click login by email.")
            if (inputAccoount.text === "" || inputPassword.text === "")
                errorLine.show(langSetting.usernameOrPassNotNone)
            else
                startCheck(() => vornWebClient.checkEmailForLoginRequestThread(inputAccoount.text))
        } else if (loginMethod === 2) {
            console.log("click login by smartphone.")
            if (phoneAreaCodeForLogin === "")
                errorLine.show(langSetting.countryAreaCodeFilled)
            else if (phoneNumber === "" || !validatePhoneNumber(phoneAreaCodeForLogin, phoneNumber))
                errorLine.show(langSetting.phoneNumberFilled)
            else if (inputPassword.text === "")
                errorLine.show(langSetting.enterPassword)
            else
                startCheck(() => vornWebClient.checkPhoneForLoginRequestThread(phoneAreaCodeForLogin, phoneNumber))
        } else {
            console.log("click login with loginMethod: " + loginMethod)
        }
    }

    // True once: the answer belongs to this pop-up's pending check.
    function takeCheckAnswer() {
        const pending = checkPending
        checkPending = false
        return pending
    }

    // A check or sign-in ended without signing in: the button is usable and
    // the message says why.
    function refuse(message) {
        requestPending = false
        errorLine.show(message)
    }

    function displayEmailLogininf() {
        inputAccoount.text = record.logininfEmail
        showRememberedPassword()
    }

    function displayPhoneLoginInfo() {
        if (record.logininfPhonenum === "")
            return
        accountPhoneRec.areaCodeRec.setAreaCode(record.logininfAreacode)
        accountPhoneRec.inputPhoneNum.text = record.logininfPhonenum
        showRememberedPassword()
    }

    function showRememberedPassword() {
        putPassword(record.logininfPassword)
        rememberedPasswordShown = record.logininfPassword !== ""
        if (rememberedPasswordShown)
            rememberedPasswordInHistory = true
    }

    function putPassword(text) {
        if (inputPassword.text !== text)
            rememberedPasswordInHistory = false
        inputPassword.text = text
    }

    function clearPassword() {
        putPassword("")
        rememberedPasswordShown = false
    }

    function setDefaultAreaCode() {
        if (langSetting.verifyCodeError === "验证码错误")
            accountPhoneRec.areaCodeRec.setAreaCode("+86")
    }

    Connections {
        target: vornWebClient

        function onUserEmailNotRegisteredForLogin() {
            if (loginPop.takeCheckAnswer())
                loginPop.refuse(langSetting.emailNotRegistered)
        }
        function onUserEmailIsRegisteredForLogin() {
            if (loginPop.takeCheckAnswer())
                loginPop.record.signInByEmail(inputAccoount.text, inputPassword.text)
        }
        function onUserPhoneNotRegisteredForLogin() {
            if (loginPop.takeCheckAnswer())
                loginPop.refuse(langSetting.phoneNotRegistered)
        }
        function onUserPhoneIsRegisteredForLogin() {
            if (loginPop.takeCheckAnswer())
                loginPop.record.signInByPhone(loginPop.phoneAreaCodeForLogin, accountPhoneRec.inputPhoneNum.text,
                                              inputPassword.text)
        }
        function onUserEmailOrPhoneCheckFailedForLogin() {
            if (loginPop.takeCheckAnswer())
                loginPop.refuse(langSetting.userLoginFailed)
        }
    }

    Connections {
        target: loginPop.record

        function onSignedIn() {
            loginPop.requestPending = false
            loginPop.close()
        }
        function onRefused(message) {
            loginPop.refuse(message)
        }
        function onForgotten() {
            loginPop.clearPassword()
        }
    }

    ErrorLine {
        id: errorLine

        objectName: "accountPassErrorRec"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: accountRow.y - 5 - height
        width: 260
    }

    Item {
        id: accountRow

        y: 90
        width: 260
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            objectName: "accountRec"
            visible: loginPop.loginMethod === 1
            anchors.fill: parent
            radius: 5
            color: "#F2F3F4"
            border.width: 1
            border.color: "#7E7E7E"

            Image {
                id: mailIcon

                width: 32
                height: 32
                source: "../Resources/loginS.svg"
                sourceSize.width: width
                sourceSize.height: height
            }

            AccountField {
                id: inputAccoount

                objectName: "inputAccoount"
                anchors.left: mailIcon.right
                y: 1
                width: 210
                height: 30
                fontFamily: loginPop.fontFamily
                maximumLength: 30
                placeholderText: langSetting.mailBox
                validator: RegularExpressionValidator { regularExpression: /^[0-9a-zA-Z@.]*$/ }
                background: Rectangle { color: "#F2F3F4"; radius: 5 }
                Keys.priority: Keys.BeforeItem
                Keys.onPressed: event => {
                    const kind = EmailRule.keyKind(event)
                    event.accepted = kind !== "edit" && kind !== "allowed"
                    if (kind === "enter") {
                        inputPassword.forceActiveFocus()
                    } else if (kind === "allowed") {
                        if (errorLine.visible && errorLine.text === langSetting.emailFormat)
                            errorLine.visible = false
                    } else if (kind === "refused") {
                        console.log("illegally input in login popup")
                        errorLine.show(langSetting.emailFormat)
                    }
                }
            }
        }

        PhoneNumberBox {
            id: accountPhoneRec

            objectName: "accountPhoneRec"
            visible: loginPop.loginMethod === 2
            fontFamily: loginPop.fontFamily
            onAreaCodeChanged: loginPop.phoneAreaCodeForLogin = areaCode
            inputPhoneNum.Keys.onReturnPressed: inputPassword.forceActiveFocus()
            inputPhoneNum.Keys.onEnterPressed: inputPassword.forceActiveFocus()
        }
    }

    Rectangle {
        objectName: "passwordRec"
        y: 150
        width: 260
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 5
        color: "#F2F3F4"
        border.width: 1
        border.color: "#7E7E7E"

        Image {
            id: lockIcon

            width: 32
            height: 32
            source: "../Resources/lock.svg"
            sourceSize.width: width
            sourceSize.height: height
        }

        AccountField {
            id: inputPassword

            objectName: "inputPassword"
            anchors.left: lockIcon.right
            y: 1
            width: 200
            height: 30
            fontFamily: loginPop.fontFamily
            maximumLength: 30
            placeholderText: langSetting.password
            inputMethodHints: Qt.ImhPreferLowercase | Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
            echoMode: loginPop.passwordVisible && !loginPop.rememberedPasswordShown ? TextInput.Normal
                                                                                   : TextInput.Password
            background: Rectangle { color: "#F2F3F4"; radius: 5 }
            onTextChanged: {
                if (text === "")
                    loginPop.rememberedPasswordShown = false
                if (/\s/.test(text)) {
                    text = text.replace(/\s+/g, "")
                    cursorPosition = text.length
                }
            }
            Keys.onPressed: event => {
                if (loginPop.rememberedPasswordInHistory
                    && (event.matches(StandardKey.Undo) || event.matches(StandardKey.Redo)))
                    event.accepted = true
            }
            Keys.onReturnPressed: loginPop.clickLogin()
            Keys.onEnterPressed: loginPop.clickLogin()
        }

        Image {
            objectName: "eye"
            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: loginPop.passwordVisible ? "../Resources/see.svg" : "../Resources/unSee.svg"
            sourceSize.width: width
            sourceSize.height: height

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    loginPop.passwordVisible = !loginPop.passwordVisible
                    if (loginPop.passwordVisible && loginPop.rememberedPasswordShown)
                        loginPop.clearPassword()
                }
            }
        }
    }

    CheckBox {
        id: rememberCheckBox

        objectName: "rememberCheckBox"
        x: accountRow.x
        y: 190
        // Up to the forgotten-password link: a longer text ends in an ellipsis.
        width: Math.min(implicitWidth, forgetPassLink.x - x - 4)
        padding: 0
        checked: loginPop.record.rememberChecked
        text: langSetting.rememberUser
        onCheckedChanged: loginPop.record.rememberChecked = checked

        indicator: Image {
            width: 15
            height: 15
            anchors.verticalCenter: parent.verticalCenter
            source: rememberCheckBox.checked ? "../Resources/rememberMe.svg" : "../Resources/unRememberMe.svg"
            sourceSize.width: width
            sourceSize.height: height
        }

        contentItem: Text {
            leftPadding: 20
            text: rememberCheckBox.text
            color: "#9E9E9E"
            font.pixelSize: 12
            font.family: loginPop.fontFamily
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    LinkText {
        id: forgetPassLink
        objectName: "forgetPassRec"
        y: 195
        anchors.right: accountRow.right
        text: langSetting.forgetPass
        width: ({ "忘记密码": 70, "Forgot Password": 116, "パスワードを忘れた場合": 145 })[text] || 150
        onClicked: {
            findPasswordPopup.open()
            loginPop.close()
        }
    }

    AccountButton {
        objectName: "loginRec"
        y: 246
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !loginPop.record.accountLocked
        waiting: loginPop.requestPending
        mouseArea.enabled: !loginPop.requestPending
        fontFamily: loginPop.fontFamily
        text: langSetting.login
        onClicked: loginPop.clickLogin()
    }

    Column {
        objectName: "maxTryRec"
        visible: loginPop.record.accountLocked
        y: 221
        width: 260
        height: 55
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: [langSetting.accountLocked, langSetting.unlockAccount]

            Text {
                width: 260
                text: modelData
                wrapMode: Text.Wrap
                color: "#333333"
                font.pixelSize: 12
                font.family: loginPop.fontFamily
            }
        }
    }

    LinkText {
        objectName: "registerRec"
        y: 246 + 32 + 10
        width: 260
        anchors.horizontalCenter: parent.horizontalCenter
        centred: true
        text: langSetting.registerAccount
        onClicked: {
            loginPop.close()
            registerPopup.open()
        }
    }

    // A grey link on a strip that darkens under the pointer.
    component LinkText: Rectangle {
        id: link

        property alias text: linkText.text
        property bool centred: false

        signal clicked()

        height: 19
        radius: 6
        color: linkArea.containsMouse ? "#DDDDDD" : "#F2F3F4"

        Text {
            id: linkText

            anchors.verticalCenter: parent.verticalCenter
            anchors.right: link.centred ? undefined : parent.right
            anchors.rightMargin: 10
            anchors.horizontalCenter: link.centred ? parent.horizontalCenter : undefined
            color: "#9E9E9E"
            font.pixelSize: 12
            font.family: loginPop.fontFamily

            MouseArea {
                id: linkArea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: link.clicked()
            }
        }
    }
}
