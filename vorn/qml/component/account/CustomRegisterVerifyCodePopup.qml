import QtQuick
import "phoneCheck.js" as PhoneCheck

// Registration step 2: the e-mail code (page 1), an optional phone number
// (page 2) and its SMS code (page 3), then step 3. Every opening starts on
// page 1, and answers that come while the pop-up is closed are dropped.
// The number check answers once, a failure too, with the check's serial;
// only the answer to the check in force counts.
AccountPopupFrame {
    id: popup

    property int pageState: 1
    property string verificationCode: ""
    readonly property alias countdownTimer: reSendRec.countdownTimer
    readonly property bool chinese: langSetting.verifyCodeError === "验证码错误"
    readonly property bool codePage: pageState !== 2
    // The number check in force (its serial, code and number), or null: none
    // after closing.
    property var checkedPhone: null
    // The number the SMS code went to, as its check passed.
    property var codePhone: ({ areaCode: "", number: "" })

    function phoneNumber() {
        return phoneRec.inputPhoneNum.text
    }

    // The check in force when the answer is its own, taken off, with the
    // buttons given back; else null.
    function takeCheck(serial) {
        const checked = checkedPhone
        if (!PhoneCheck.answers(checked, serial))
            return null
        checkedPhone = null
        sendRec.waiting = false
        backRec.waiting = false
        return checked
    }

    function toPassword() {
        popup.close()
        setPasswrdPpup.open()
    }

    function proceed() {
        sendRec.waiting = true
        verifyErrorRec.visible = false
        phoneErrorRec.visible = false
        if (codePage && !verifyRec.filled) {
            verifyErrorRec.show(langSetting.verifyCodeFilled)
            sendRec.waiting = false
        } else if (pageState === 1) {
            console.log("pageState 1 clicked. Verify email verification code")
            verificationCode = verifyRec.code
            vornWebClient.checkEmailVerificationCodeRequestThread(userEmail, verificationCode)
        } else if (pageState === 2) {
            if (selectedAreaCode === "") {
                phoneErrorRec.show(langSetting.countryAreaCodeFilled)
                sendRec.waiting = false
            } else if (phoneNumber() === "" || !validatePhoneNumber(selectedAreaCode, phoneNumber())) {
                phoneErrorRec.show(langSetting.phoneNumberFilled)
                sendRec.waiting = false
            } else {
                console.log("pageState 2 clicked. Register Phone")
                backRec.waiting = true
                userPhone = phoneNumber()
                checkedPhone = PhoneCheck.begin({ areaCode: selectedAreaCode, number: userPhone })
                vornWebClient.checkPhoneRequestThread(selectedAreaCode, userPhone, checkedPhone.serial)
            }
        } else {
            console.log("pageState 3 clicked. Verify phone verification code")
            verificationCode = verifyRec.code
            userPhone = codePhone.number
            vornWebClient.checkPhoneVerificationCodeRequestThread(userEmail, codePhone.areaCode, codePhone.number,
                                                                  verificationCode)
        }
    }

    height: 400
    titleWidth: 110
    titleText: pageState === 1 ? langSetting.verifyEmail
                               : pageState === 2 ? langSetting.registerPhoneNumber : langSetting.verifyPhoneNumber

    onOpened: verifyRec.focusFirst()
    onClosed: {
        checkedPhone = null
        pageState = 1
        reSendRec.stop()
        verifyErrorRec.visible = false
        phoneErrorRec.visible = false
        verifyRec.clear()
        phoneRec.reset()
        selectedAreaCode = ""
    }

    Connections {
        target: vornWebClient
        enabled: popup.opened

        function onUserEmailVerifyCodeCorrectForRegister() {
            popup.pageState = 2
            verifyErrorRec.visible = false
            sendRec.waiting = false
            verifyRec.clear()
            if (popup.chinese)
                phoneRec.areaCodeRec.setAreaCode("+86")
        }

        function onUserEmailVerifyCodeErrorForRegister() {
            verifyErrorRec.show(langSetting.verifyCodeError)
            sendRec.waiting = false
            verifyRec.clear()
            verifyRec.verify1.forceActiveFocus()
        }

        function onUserPhoneIsRegisteredForRegister(serial) {
            if (popup.takeCheck(serial) !== null)
                phoneErrorRec.show(langSetting.phoneNumberRegistered)
        }

        function onUserPhoneNotRegisteredForRegister(serial) {
            const checked = popup.takeCheck(serial)
            if (checked === null)
                return
            popup.codePhone = checked
            popup.pageState = 3
            vornWebClient.sendVerifyCodePhoneRequestThread(userEmail, checked.areaCode, checked.number, 1)
        }

        // Nothing is shown: the page stays, and Continue asks again.
        function onUserPhoneCheckFailedForRegister(serial) {
            popup.takeCheck(serial)
        }

        function onUserPhoneVerifyCodeCorrectForRegister() {
            userAreaCode = popup.codePhone.areaCode
            userPhone = popup.codePhone.number
            sendRec.waiting = false
            popup.toPassword()
        }

        function onUserPhoneVerifyCodeErrorForRegister() {
            verifyErrorRec.show(langSetting.verifyCodeError)
            sendRec.waiting = false
        }
    }

    AccountAvatar {
        id: accountCircleRec
        y: 50
        anchors.horizontalCenter: parent.horizontalCenter
        pictureShown: userRegisterImgFlag
        picture: userRegisterImgFlag ? userRegisterImgPath : accountImg
        letterOf: userAccountName
        fontFamily: popup.fontFamily
        onPicked: url => {
            userRegisterImgFlag = true
            userRegisterImgPath = url
            console.log("user register img path: " + url)
        }
    }

    ErrorLine {
        id: phoneErrorRec
        objectName: "phoneErrorRec"
        width: 210
        anchors.bottom: phoneRec.top
        anchors.right: phoneRec.right
    }

    PhoneNumberBox {
        id: phoneRec
        objectName: "phoneRec"
        y: 160
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.pageState === 2
        label: langSetting.phone
        fontFamily: popup.fontFamily
        onAreaCodeChanged: selectedAreaCode = areaCode
    }

    ErrorLine {
        id: verifyErrorRec
        objectName: "verifyErrorRec"
        width: 110
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: hintRec.top
        anchors.bottomMargin: 2
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        id: hintRec
        objectName: "hintRec"
        y: 170
        width: 210
        spacing: 3
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.codePage

        Repeater {
            model: [popup.pageState === 1 ? langSetting.hasSendVerifyCodeToEmail : langSetting.hasSendVerifyCodeToPhone,
                    langSetting.enterVerifyCode]
            delegate: Text {
                required property string modelData
                width: 210
                height: 12
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                color: "#333333"
                font.pixelSize: 12
                font.family: popup.fontFamily
            }
        }
    }

    VerifyCodeBoxes {
        id: verifyRec
        objectName: "verifyRec"
        y: 210
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.codePage
        onEntered: popup.proceed()
    }

    Text {
        id: noVerifyRec
        objectName: "noVerifyRec"
        anchors.top: verifyRec.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.codePage
        text: langSetting.noVerificationCodeReceived
        color: "#333333"
        font.pixelSize: 12
        font.family: popup.fontFamily
    }

    ResendCountdown {
        id: reSendRec
        objectName: "reSendRec"
        anchors.top: verifyRec.bottom
        anchors.topMargin: 36
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.codePage
        fontFamily: popup.fontFamily
        onResend: {
            if (popup.pageState === 1) {
                vornWebClient.sendVerifyCodeEmailRequestThread(userEmail, 1)
                return
            }
            userPhone = popup.codePhone.number
            console.log("inputPhoneNum text: " + userPhone)
            vornWebClient.sendVerifyCodePhoneRequestThread(userEmail, popup.codePhone.areaCode, userPhone, 1)
        }
    }

    Item {
        id: sendbackRec
        y: 308
        width: 260
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter

        AccountButton {
            id: sendRec
            objectName: "sendRec"
            width: popup.codePage ? 260 : 125
            text: langSetting.next
            fontFamily: popup.fontFamily
            onClicked: popup.proceed()
        }

        Rectangle {
            id: backRec
            objectName: "backRec"
            property bool waiting: false
            anchors.right: parent.right
            width: 125
            height: 32
            radius: 5
            visible: popup.pageState === 2
            color: waiting ? "#B1B1B1" : "transparent"
            border.width: 1
            border.color: "#8E8E8F"

            Text {
                anchors.centerIn: parent
                text: langSetting.jumpOver
                color: "#333333"
                font.pixelSize: 12
                font.family: popup.fontFamily
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    userPhone = ""
                    selectedAreaCode = ""
                    userAreaCode = ""
                    popup.toPassword()
                }
            }
        }
    }
}
