import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "filePaths.js" as FilePaths
import "passwordRule.js" as PasswordRule
import "phoneMask.js" as PhoneMask

// The signed-in user's account, in five page states: 1 the details, viewed
// or edited (picture, name, phone, sign-out), 2 the password change, 3 the
// SMS code of a phone change, binding or unbinding, 4 done, 5 the new phone.
// Answers are taken while the pop-up is closed too, so that a late one still
// lands. While a password change or a code check waits for its answer the
// bottom button takes no click and no Enter, so that nothing goes twice.
AccountPopupFrame {
    id: popup

    property int pageState: 1
    property bool editMode: false
    property string lastUserName: ""
    property bool changeOrBangdingPhone: true
    property string phoneAreaCode: ""
    property string verificationCodePhone: ""
    property bool oldpasswordVisible: false
    property bool newpasswordVisible: false
    property bool ensurepasswordVisible: false
    readonly property bool mouseOnReturn: returnMouse.containsMouse
    readonly property bool mouseOnEdit: editMouse.containsMouse
    readonly property bool mouseOnClose: topParentRec.closeHovered

    readonly property bool editing: pageState === 1 && editMode
    readonly property bool chinese: langSetting.verifyCodeError === "验证码错误"
    readonly property Timer countdownTimer: codePage.resendRec.countdownTimer
    // Outside the details the rows below the name sit 11 px lower.
    readonly property int shift: pageState === 1 ? 0 : 11

    function maskMobileNumber(mobileNumber) {
        return PhoneMask.maskMobileNumber(mobileNumber)
    }

    function validatePassword(password) {
        return PasswordRule.breaksRule(password)
    }

    function phoneNumber() {
        return phoneRec.inputPhoneNum.text
    }

    function hideErrors() {
        accountChangeErrorRec.visible = false
        phoneChangeErrorRec.visible = false
        codePage.errorVerifyRec.visible = false
        passerrorRec.visible = false
    }

    // The name field follows the account again whenever it shows its name.
    function showName(name) {
        if (name === loginUserName)
            inputUsernameText.text = Qt.binding(() => loginUserName)
        else
            inputUsernameText.text = name
    }

    function dropChosenPicture() {
        userDetailChangeImgFlag = false
        userDetailChangeImgPath = ""
        userDetailChangeImgPathForCPP = ""
    }

    function resetPhoneEntry() {
        phoneRec.reset()
        phoneAreaCode = ""
        if (chinese)
            phoneRec.areaCodeRec.setAreaCode("+86")
    }

    function beginEdit() {
        lastUserName = inputUsernameText.text
        editMode = true
        inputUsernameText.forceActiveFocus()
    }

    function startBinding() {
        if (pageState === 1)
            lastUserName = inputUsernameText.text
        editMode = true
        changeOrBangdingPhone = true
        pageState = 5
        resetPhoneEntry()
    }

    function startChange() {
        changeOrBangdingPhone = true
        pageState = 5
        resetPhoneEntry()
    }

    function startUnbinding() {
        changeOrBangdingPhone = false
        pageState = 3
        codePage.verifyRec.focusFirst()
        console.log("unbind phone, calling code: " + loginCountryAreaCode)
        vornWebClient.sendVerifyCodePhoneRequestThread(loginEmail, loginCountryAreaCode, loginMobileNumber, 4)
    }

    function startPasswordChange() {
        oldPassRec.field.text = ""
        newPassRec.field.text = ""
        ensurePassRec.field.text = ""
        editMode = true
        pageState = 2
        oldPassRec.field.forceActiveFocus()
    }

    function goBack() {
        hideErrors()
        if (inputUsernameText.text !== lastUserName)
            showName(lastUserName)
        dropChosenPicture()
        if (pageState === 1) {
            editMode = false
        } else if (pageState === 2) {
            ensurePassRec.field.text = ""
            pageState = 1
        } else if (pageState === 3) {
            codePage.verifyRec.clear()
            pageState = changeOrBangdingPhone ? 5 : 1
        } else if (pageState === 5) {
            ensurePassRec.field.text = ""
            pageState = 1
        }
    }

    function completeEdit() {
        editMode = false
        if (userDetailChangeImgFlag)
            vornWebClient.changeUserAccountImgRequestThread(loginEmail, userDetailChangeImgPathForCPP)
        const name = inputUsernameText.text
        // An emptied field is no new name: the account keeps its own.
        if (name === "") {
            showName(lastUserName)
        } else if (name !== lastUserName) {
            exitRec.isEnabled = false
            vornWebClient.resetUsernameRequestThread(loginEmail, name)
        }
    }

    function signOut() {
        userLoginSuccess = false
        popup.close()
    }

    function changePassword() {
        const current = oldPassRec.field.text
        const password = newPassRec.field.text
        const confirmation = ensurePassRec.field.text
        if (password === "" || confirmation === "" || current === "")
            passerrorRec.show(langSetting.passwordFilled)
        else if (password !== confirmation)
            passerrorRec.show(langSetting.passwordInconsistent)
        else if (validatePassword(password))
            passerrorRec.show(langSetting.passwordFormat)
        else if (current === password)
            passerrorRec.show(langSetting.oldandNewPassDifferent)
        else {
            exitRec.isEnabled = false
            vornWebClient.resetPasswordRequestThread(loginEmail, current, password)
        }
    }

    function checkNewPhone() {
        const number = phoneNumber()
        if (phoneAreaCode === "") {
            phoneChangeErrorRec.show(langSetting.countryAreaCodeFilled)
        } else if (number === "" || !validatePhoneNumber(phoneAreaCode, number)) {
            phoneChangeErrorRec.show(langSetting.phoneNumberFilled)
        } else {
            phoneChangeErrorRec.visible = false
            vornWebClient.checkPhoneForResetPhoneRequestThread(phoneAreaCode, number)
        }
    }

    function checkCode() {
        if (!codePage.verifyRec.filled) {
            codePage.errorVerifyRec.show(langSetting.verifyCodeFilled)
            return
        }
        exitRec.isEnabled = false
        verificationCodePhone = codePage.verifyRec.code
        if (changeOrBangdingPhone)
            vornWebClient.checkPhoneVerificationCodeForResetPhoneRequestThread(loginEmail, phoneAreaCode, phoneNumber(),
                                                                               verificationCodePhone)
        else
            vornWebClient.checkPhoneVerificationCodeForUnbindRequestThread(loginEmail, loginCountryAreaCode,
                                                                           loginMobileNumber, verificationCodePhone)
    }

    function resendCode() {
        if (changeOrBangdingPhone)
            vornWebClient.sendVerifyCodePhoneRequestThread(loginEmail, phoneAreaCode, phoneNumber(), 3)
        else
            vornWebClient.sendVerifyCodePhoneRequestThread(loginEmail, loginCountryAreaCode, loginMobileNumber, 4)
    }

    // The bottom button, and Enter where it stands for it.
    function exitClicked() {
        if (!exitRec.isEnabled && (pageState === 2 || pageState === 3))
            return
        hideErrors()
        if (pageState === 1 && editMode)
            completeEdit()
        else if (pageState === 1)
            signOut()
        else if (pageState === 2)
            changePassword()
        else if (pageState === 3)
            checkCode()
        else if (pageState === 4)
            popup.close()
        else
            checkNewPhone()
    }

    function answered() {
        exitRec.isEnabled = true
    }

    height: 560
    padding: 12
    backgroundColor: "#3E3E3E"
    headerShown: false

    onAboutToShow: {
        pageState = 1
        editMode = false
        hideErrors()
    }
    onClosed: {
        codePage.resendRec.stop()
        codePage.verifyRec.clear()
        phoneRec.reset()
        phoneAreaCode = ""
        dropChosenPicture()
        // The passwords do not outlive the pop-up.
        oldPassRec.field.text = ""
        newPassRec.field.text = ""
        ensurePassRec.field.text = ""
    }

    Connections {
        target: vornWebClient

        function onUserChangeNameSuccess() {
            popup.answered()
            loginUserName = inputUsernameText.text
            popup.lastUserName = inputUsernameText.text
            popup.showName(loginUserName)
        }

        function onUserChangeNameFailed() {
            popup.answered()
            popup.showName(popup.lastUserName)
            accountChangeErrorRec.show(langSetting.updateUsernameFailed)
        }

        function onUserLoginChangeAccountImgResult(result) {
            if (result)
                vornWebClient.getUserAccountImgRequestThread(loginEmail)
        }

        function onUserChangeOldPasswordError() {
            popup.answered()
            passerrorRec.show(langSetting.oldPasswordError)
        }

        function onUserChangeNewPasswordFailed() {
            popup.answered()
            passerrorRec.show(langSetting.retryToResetPassword)
        }

        function onUserChangeNewPasswordSuccess() {
            popup.answered()
            userLoginSuccess = false
            ensurePassRec.field.text = ""
            passerrorRec.visible = false
            updatePassPopup.open()
            popup.close()
        }

        function onUserChangePhoneIsRegistered() {
            popup.answered()
            phoneChangeErrorRec.show(langSetting.phoneNumberRegistered)
        }

        function onUserChangePhoneNotRegistered() {
            popup.answered()
            popup.pageState = 3
            codePage.verifyRec.focusFirst()
            vornWebClient.sendVerifyCodePhoneRequestThread(loginEmail, popup.phoneAreaCode, popup.phoneNumber(), 3)
            phoneChangeErrorRec.visible = false
        }

        function onUserChangePhoneVerifyCodeCorrect() {
            popup.answered()
            loginCountryAreaCode = popup.phoneAreaCode
            loginMobileNumber = popup.phoneNumber()
            loginPopup.logininfAreacode = popup.phoneAreaCode
            loginPopup.logininfPhonenum = popup.phoneNumber()
            popup.pageState = 4
            codePage.verifyRec.clear()
            codePage.errorVerifyRec.visible = false
        }

        function onUserChangePhoneVerifyCodeError() {
            popup.answered()
            codePage.errorVerifyRec.show(langSetting.verifyCodeError)
        }

        function onUserUnbindPhoneVerifyCodeCorrect() {
            // The unbinding itself is still to answer: the button waits on.
            vornWebClient.unbindPhoneRequestThread(loginEmail, loginCountryAreaCode, loginMobileNumber)
            codePage.verifyRec.clear()
            codePage.errorVerifyRec.visible = false
        }

        function onUserUnbindPhoneVerifyCodeError() {
            popup.answered()
            codePage.errorVerifyRec.show(langSetting.verifyCodeError)
        }

        function onUserUnbindPhoneSuccess() {
            popup.answered()
            loginMobileNumber = ""
            loginCountryAreaCode = ""
            loginPopup.logininfAreacode = ""
            loginPopup.logininfPhonenum = ""
            popup.pageState = 4
            codePage.errorVerifyRec.visible = false
        }

        function onUserUnbindPhoneFailed() {
            popup.answered()
            codePage.errorVerifyRec.show(langSetting.unbindPhoneFailed)
            codePage.verifyRec.clear()
        }
    }

    AccountDetailTopPart {
        id: topParentRec
        objectName: "topParentRec"
        width: parent.width
        editing: popup.editing
        fontFamily: popup.fontFamily
        onCloseClicked: popup.close()
        onPicked: url => {
            userDetailChangeImgFlag = true
            userDetailChangeImgPath = url
            userDetailChangeImgPathForCPP = FilePaths.toLocalPath(url)
        }
    }

    Rectangle {
        id: bottomParentRec
        objectName: "bottomParentRec"
        y: 180
        anchors.horizontalCenter: parent.horizontalCenter
        width: 350
        height: 380
        radius: 10
        color: "#FFFFFF"
        border.width: 1
        border.color: "#9E9E9E"

        Item {
            id: backRec
            objectName: "backRec"
            x: 13
            y: 10
            width: 80
            height: 32
            visible: popup.editMode || popup.pageState === 2

            Image {
                width: 32
                height: 32
                source: popup.mouseOnReturn ? "../Resources/driverBackSelected.svg" : "../Resources/backAccountInfo.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
            }

            Text {
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                text: langSetting.returnBack
                font.pixelSize: 14
                font.weight: 400
                font.family: popup.fontFamily
            }

            MouseArea {
                id: returnMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.goBack()
            }
        }

        Rectangle {
            id: editTextRec
            objectName: "editTextRec"
            anchors.right: parent.right
            anchors.rightMargin: 13
            y: 10
            width: 65
            height: 29
            radius: 5
            visible: popup.pageState === 1 && !popup.editMode
            color: popup.mouseOnEdit ? "#EEEEEE" : "transparent"

            Image {
                x: 5
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: "../Resources/editAccountInfo.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
            }

            Text {
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: langSetting.edit
                font.pixelSize: 14
                font.weight: 400
                font.family: popup.fontFamily
            }

            MouseArea {
                id: editMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.beginEdit()
            }
        }

        ErrorLine {
            id: accountChangeErrorRec
            objectName: "accountChangeErrorRec"
            width: 210
            anchors.right: usernameOroldpassRec.right
            anchors.bottom: usernameOroldpassRec.top
            anchors.bottomMargin: 5
        }

        Item {
            id: usernameOroldpassRec
            objectName: "usernameOroldpassRec"
            y: 59
            width: 260
            height: 54
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.pageState <= 2

            Item {
                anchors.fill: parent
                visible: popup.pageState === 1

                RowLabel { text: langSetting.userName }

                Rectangle {
                    y: 22
                    width: 260
                    height: 32
                    radius: 5
                    color: "transparent"
                    border.width: popup.editMode ? 1 : 0
                    border.color: "#7E7E7E"

                    RowIcon { id: nameIcon; source: "../Resources/loginS.svg" }

                    AccountField {
                        id: inputUsernameText
                        objectName: "inputUsernameText"
                        anchors.left: nameIcon.right
                        y: 1
                        width: 220
                        height: 30
                        fontFamily: popup.fontFamily
                        text: loginUserName
                        readOnly: !popup.editMode
                        maximumLength: 20
                        validator: RegularExpressionValidator { regularExpression: /^[0-9a-zA-Z]*$/ }
                        background: Item {}
                        onTextChanged: {
                            if (/\s/.test(text)) {
                                text = text.replace(/\s/g, "")
                                cursorPosition = text.length
                            }
                        }
                        Keys.onReturnPressed: popup.exitClicked()
                        Keys.onEnterPressed: popup.exitClicked()
                    }
                }
            }

            PasswordRow {
                id: oldPassRec
                objectName: "oldPassRec"
                label: langSetting.oldPassword
                field.objectName: "oldPassText"
                field.width: 230
                field.placeholderText: langSetting.enterOldPassword
                passwordVisible: popup.oldpasswordVisible
                onToggleVisible: popup.oldpasswordVisible = !popup.oldpasswordVisible
                field.Keys.onReturnPressed: newPassRec.field.forceActiveFocus()
                field.Keys.onEnterPressed: newPassRec.field.forceActiveFocus()
            }
        }

        Item {
            id: emailOrnewpassRec
            objectName: "emailOrnewpassRec"
            anchors.top: usernameOroldpassRec.bottom
            anchors.topMargin: 15 + popup.shift
            width: 260
            height: 54
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.pageState <= 2

            Item {
                anchors.fill: parent
                visible: popup.pageState === 1

                RowLabel { text: langSetting.mailBox }

                Item {
                    y: 22
                    width: 260
                    height: 32

                    RowIcon { id: emailIcon; source: "../Resources/registerEmail.svg" }

                    AccountField {
                        id: inputemailText
                        objectName: "inputemailText"
                        anchors.left: emailIcon.right
                        y: 1
                        width: 210
                        height: 30
                        fontFamily: popup.fontFamily
                        text: loginEmail
                        readOnly: true
                        maximumLength: 30
                        color: popup.editMode ? "#7E7E7E" : "#333333"
                        background: Item {}
                    }
                }
            }

            PasswordRow {
                id: newPassRec
                objectName: "newPassRec"
                label: langSetting.newPassword
                field.objectName: "newPassText"
                field.placeholderText: langSetting.enterNewPassword
                passwordVisible: popup.newpasswordVisible
                onToggleVisible: popup.newpasswordVisible = !popup.newpasswordVisible
                field.Keys.onReturnPressed: ensurePassRec.field.forceActiveFocus()
                field.Keys.onEnterPressed: ensurePassRec.field.forceActiveFocus()
            }
        }

        Item {
            id: phoneOrensurepassRec
            objectName: "phoneOrensurepassRec"
            anchors.top: emailOrnewpassRec.bottom
            anchors.topMargin: 15
            width: 260
            height: 54
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.pageState <= 2

            Item {
                anchors.fill: parent
                visible: popup.pageState === 1

                RowLabel {
                    height: 18
                    text: langSetting.phone
                }

                AccountDetailPhoneRow {
                    objectName: "phoneDetailRow"
                    y: 22
                    editMode: popup.editMode
                    fontFamily: popup.fontFamily
                    onBindClicked: popup.startBinding()
                    onChangeClicked: popup.startChange()
                    onUnbindClicked: popup.startUnbinding()
                }
            }

            // No label here: the frame stands 4 px below the row's top.
            PasswordRow {
                id: ensurePassRec
                objectName: "ensurePassRec"
                y: 4 - 22
                label: ""
                field.objectName: "ensurePassText"
                field.placeholderText: langSetting.confirmPassword
                passwordVisible: popup.ensurepasswordVisible
                onToggleVisible: popup.ensurepasswordVisible = !popup.ensurepasswordVisible
                field.Keys.onReturnPressed: popup.exitClicked()
                field.Keys.onEnterPressed: popup.exitClicked()
            }
        }

        ErrorLine {
            id: passerrorRec
            objectName: "passerrorRec"
            anchors.top: phoneOrensurepassRec.bottom
            anchors.left: phoneOrensurepassRec.left
            width: 90
            horizontalAlignment: Text.AlignLeft
        }

        Rectangle {
            id: changePassRec
            objectName: "changePassRec"
            anchors.top: phoneOrensurepassRec.bottom
            anchors.topMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 22
            radius: 5
            visible: popup.editing
            color: changePassMouse.containsMouse ? "#EEEEEE" : "transparent"

            Text {
                anchors.centerIn: parent
                text: langSetting.changePassword
                color: "#1E95D4"
                font.pixelSize: 12
                font.weight: 400
                font.family: popup.fontFamily
            }

            MouseArea {
                id: changePassMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.startPasswordChange()
            }
        }

        Column {
            id: updateSuccessRec
            objectName: "updateSuccessRec"
            anchors.centerIn: parent
            width: 221
            height: 93
            spacing: 10
            visible: popup.pageState === 4

            Repeater {
                model: [langSetting.updateAccountInformation, langSetting.thankForUsing,
                        langSetting.clickToContinueUsingVornApp]
                delegate: Text {
                    required property string modelData
                    width: 221
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    color: "#333333"
                    font.pixelSize: 12
                    font.weight: 400
                    font.family: popup.fontFamily
                }
            }
        }

        Text {
            objectName: "changeOrBandingPhone"
            y: 68
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 22
            visible: popup.pageState === 5
            text: langSetting.phone
        }

        // Its frame, the phone row proper, stands 92 px from the top.
        PhoneNumberBox {
            id: phoneRec
            objectName: "phoneRec"
            y: 92 - 22
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.pageState === 5
            label: ""
            fontFamily: popup.fontFamily
            onAreaCodeChanged: popup.phoneAreaCode = areaCode
            inputPhoneNum.background: Item {}
            inputPhoneNum.Keys.onReturnPressed: popup.exitClicked()
            inputPhoneNum.Keys.onEnterPressed: popup.exitClicked()
        }

        ErrorLine {
            id: phoneChangeErrorRec
            objectName: "phoneChangeErrorRec"
            anchors.top: phoneRec.bottom
            anchors.topMargin: 5
            anchors.right: phoneRec.right
            width: 90
        }

        AccountDetailCodePage {
            id: codePage
            objectName: "codePage"
            anchors.fill: parent
            visible: popup.pageState === 3
            fontFamily: popup.fontFamily
            onEntered: popup.exitClicked()
            onResend: popup.resendCode()
        }

        AccountButton {
            id: exitRec
            objectName: "exitRec"

            property bool isHovered: false
            property bool isEnabled: true
            readonly property bool signOutShown: text === langSetting.exitLogin

            anchors.top: phoneOrensurepassRec.bottom
            anchors.topMargin: 14 + 22 + 8
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.pageState === 1 ? (popup.editMode ? langSetting.finish : langSetting.exitLogin)
                                        : popup.pageState === 2 || popup.pageState === 4 ? langSetting.finish
                                                                                         : langSetting.next
            fontFamily: popup.fontFamily
            color: isHovered && signOutShown ? "#E60000"
                                             : popup.pageState === 1 && !popup.editMode ? "#B1B1B1"
                                                                                        : isEnabled ? "#1E95D4" : "#B1B1B1"
            onClicked: popup.exitClicked()

            HoverHandler {
                onHoveredChanged: {
                    if (exitRec.signOutShown)
                        exitRec.isHovered = hovered
                }
            }
        }
    }

    component RowLabel: Text {
        width: 144
        height: 20
        verticalAlignment: Text.AlignVCenter
        color: "#333333"
        font.pixelSize: 12
        font.weight: 400
        font.family: popup.fontFamily
    }

    component RowIcon: Image {
        x: 1
        width: 32
        height: 32
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    component PasswordRow: PasswordBox {
        spacing: 2
        visible: popup.pageState === 2
        fontFamily: popup.fontFamily
        field.x: 2
        field.width: 210
        field.background: Item {}
    }
}
