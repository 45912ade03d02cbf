import QtQuick
import "emailRule.js" as EmailRule
import QtQuick.Controls

// The first step of a forgotten password: the way the code comes (e-mail or
// SMS), then the address or number of the account. Once the service knows
// it, the code is sent and the verification-code pop-up takes over.
AccountPopupFrame {
    id: findPassword

    property int pageState: 1
    property int findMethod: 1
    // A check of this pop-up awaits its answer; answers are acted on only
    // then, and Enter does nothing meanwhile.
    property bool checkPending: false

    readonly property alias inputPhoneNum: phoneRec.inputPhoneNum

    objectName: "findPasswordPopup"
    height: 350
    // Its places are measured from its own edges.
    padding: 0
    titleIcon: ""
    titleLeft: 21
    titleWidth: 250
    titleText: langSetting.forgetPass

    onOpened: {
        inputEmail.text = ""
        phoneRec.reset()
        loginVerficationCodePopup.areaCodeNum = ""
        checkPending = false
    }

    onClosed: {
        pageState = 1
        notFoundRec.visible = false
    }

    // The first input test that fails, as its message; "" when all pass.
    function inputError() {
        const areaCode = loginVerficationCodePopup.areaCodeNum
        if (findMethod === 1) {
            if (inputEmail.text === "")
                return langSetting.emailFilled
            if (!EmailRule.isValidAddress(inputEmail.text))
                return langSetting.emailFormatError
            return ""
        }
        if (areaCode === "")
            return langSetting.countryAreaCodeFilled
        if (inputPhoneNum.text === "" || !validatePhoneNumber(areaCode, inputPhoneNum.text))
            return langSetting.phoneNumberFilled
        return ""
    }

    function clickContinue() {
        if (checkPending)
            return
        notFoundRec.visible = false
        if (pageState === 1) {
            pageState = 2
            return
        }
        const error = inputError()
        if (error !== "") {
            notFoundRec.show(error)
            return
        }
        checkPending = true
        if (findMethod === 1)
            vornWebClient.checkEmailForFindPasswordRequestThread(inputEmail.text)
        else
            vornWebClient.checkPhoneForFindPasswordRequestThread(loginVerficationCodePopup.areaCodeNum,
                                                                 inputPhoneNum.text)
    }

    Connections {
        target: vornWebClient

        function onUserEmailOrPhoneIsRegisteredForFindPass() {
            if (!findPassword.checkPending)
                return
            findPassword.checkPending = false
            findPassword.pageState = 1
            findPassword.close()
            // The code goes to the address and number typed here, as the
            // resend and the check of the next step carry them.
            if (findPassword.findMethod === 1)
                vornWebClient.sendVerifyCodeEmailRequestThread(inputEmail.text, 2)
            else
                vornWebClient.sendVerifyCodePhoneRequestThread(inputEmail.text, loginVerficationCodePopup.areaCodeNum,
                                                               inputPhoneNum.text, 2)
            loginVerficationCodePopup.sendMethod = findPassword.findMethod
            loginVerficationCodePopup.emailNum = inputEmail.text
            loginVerficationCodePopup.phoneNum = inputPhoneNum.text
            loginVerficationCodePopup.open()
        }
        function onUserEmailOrPhoneNotRegisteredForFindPass() {
            if (!findPassword.checkPending)
                return
            findPassword.checkPending = false
            notFoundRec.show(findPassword.findMethod === 1 ? langSetting.emailNotRegistered
                                                      : langSetting.phoneNotRegistered)
        }
        function onUserEmailOrPhoneCheckFailedForFindPass() {
            if (!findPassword.checkPending)
                return
            findPassword.checkPending = false
            notFoundRec.show(langSetting.retryToResetPassword)
        }
    }

    Image {
        objectName: "backArrow"
        x: 4
        y: 16
        width: 7
        height: 12.94
        source: "../Resources/return.svg"
        sourceSize.width: width
        sourceSize.height: height

        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                notFoundRec.visible = false
                if (findPassword.pageState === 1) {
                    findPassword.close()
                    loginPopup.open()
                } else {
                    findPassword.pageState = 1
                }
            }
        }
    }

    Column {
        y: 90
        width: 210
        height: 41
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 1

        Repeater {
            model: findPassword.pageState === 1 ? [langSetting.findPasswordByEmailOrPhone]
                 : findPassword.findMethod === 1 ? [langSetting.enterRegisteredEmail, langSetting.willSendVerifyCodeToEmail]
                 : [langSetting.enterRegisteredPhone, langSetting.willSendVerifyCodeToPhone]

            Text {
                width: 210
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: modelData
                color: "#333333"
                font.pixelSize: 12
                font.family: findPassword.fontFamily
            }
        }
    }

    // Page 1: the two ways.
    MethodChoice {
        objectName: "emailChoice"
        visible: findPassword.pageState === 1
        x: 74
        method: 1
        picture: findPassword.findMethod === 1 ? "../Resources/mailSelect.svg" : "../Resources/findMail.svg"
        label: langSetting.mailBox
    }

    MethodChoice {
        objectName: "phoneChoice"
        visible: findPassword.pageState === 1
        x: findPassword.width - 74 - 94
        method: 2
        picture: findPassword.findMethod === 2 ? "../Resources/smartphoneSelect.svg" : "../Resources/findSmartphone.svg"
        label: langSetting.phone
    }

    ErrorLine {
        id: notFoundRec

        objectName: "notFoundRec"
        width: 210
        anchors.right: inputFrame.right
        anchors.bottom: inputFrame.top
        anchors.bottomMargin: 5
    }

    // Page 2: the address or the number.
    Item {
        id: inputFrame

        visible: findPassword.pageState === 2
        y: 167
        width: 260
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            visible: findPassword.findMethod === 1
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: "#7E7E7E"
            radius: 5

            Image {
                id: mailIcon

                x: 1
                width: 32
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                source: "../Resources/registerEmail.svg"
                sourceSize.width: width
                sourceSize.height: height
            }

            AccountField {
                id: inputEmail

                objectName: "inputEmail"
                anchors.left: mailIcon.right
                anchors.leftMargin: 1
                y: 1
                width: 210
                height: 30
                fontFamily: findPassword.fontFamily
                maximumLength: 30
                placeholderText: langSetting.mailBox
                validator: RegularExpressionValidator { regularExpression: /^[0-9a-zA-Z@.]*$/ }
                background: Rectangle { color: "#F2F3F4"; radius: 5 }
                Keys.onReturnPressed: findPassword.clickContinue()
                Keys.onEnterPressed: findPassword.clickContinue()
            }
        }

        PhoneNumberBox {
            id: phoneRec

            objectName: "phoneRec"
            visible: findPassword.findMethod === 2
            fontFamily: findPassword.fontFamily
            onAreaCodeChanged: loginVerficationCodePopup.areaCodeNum = areaCode
            inputPhoneNum.Keys.onReturnPressed: findPassword.clickContinue()
            inputPhoneNum.Keys.onEnterPressed: findPassword.clickContinue()
        }
    }

    AccountButton {
        objectName: "continueRec"
        y: 240
        anchors.horizontalCenter: parent.horizontalCenter
        waiting: findPassword.checkPending
        mouseArea.enabled: !findPassword.checkPending
        fontFamily: findPassword.fontFamily
        text: langSetting.next
        onClicked: findPassword.clickContinue()
    }

    // One way to receive the code: its picture over its name.
    component MethodChoice: Column {
        id: choice

        property int method: 1
        property alias picture: choicePicture.source
        property alias label: choiceLabel.text

        y: 156
        width: 94
        spacing: 1

        Image {
            id: choicePicture

            width: 40
            height: 40
            anchors.horizontalCenter: parent.horizontalCenter
            sourceSize.width: 40
            sourceSize.height: 40

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: findPassword.findMethod = choice.method
            }
        }

        Text {
            id: choiceLabel

            width: 94
            height: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: findPassword.findMethod === choice.method ? "#1E95D4" : "#333333"
            font.pixelSize: 12
            font.family: findPassword.fontFamily
        }
    }
}
