import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "filePaths.js" as FilePaths
import "passwordRule.js" as PasswordRule
import "phoneCheck.js" as PhoneCheck
import "phoneMask.js" as PhoneMask

// The signed-in user's account, in five page states: 1 the details, viewed
// or edited (picture, name, phone, sign-out), 2 the password change, 3 the
// SMS code of a phone change, binding or unbinding, 4 done, 5 the new phone.
// Answers are taken while the pop-up is closed too, so that a late one still
// lands. While a request waits for its answer the bottom button is grey but
// takes clicks and Enter: each sends the request again, and each answer is
// applied in turn.
AccountPopupFrame {
    id: popup

    property int pageState: 1
    property bool editMode: false
    property string lastUserName: ""
    property bool changeOrBangdingPhone: true
    property string phoneAreaCode: ""
    property string verificationCodePhone: ""
    property alias oldpasswordVisible: passwordRows.oldpasswordVisible
    property alias newpasswordVisible: passwordRows.newpasswordVisible
    property alias ensurepasswordVisible: passwordRows.ensurepasswordVisible
    readonly property bool mouseOnReturn: returnMouse.containsMouse
    readonly property bool mouseOnEdit: editMouse.containsMouse
    readonly property bool mouseOnClose: topParentRec.closeHovered

    readonly property bool editing: pageState === 1 && editMode
    readonly property bool chinese: langSetting.verifyCodeError === "验证码错误"
    readonly property Timer countdownTimer: codePage.resendRec.countdownTimer
    // Outside the details the rows below the name sit 11 px lower.
    readonly property int shift: pageState === 1 ? 0 : 11
    readonly property var inputUsernameText: detailRows.inputUsernameText
    readonly property var accountChangeErrorRec: detailRows.accountChangeErrorRec
    readonly property var passerrorRec: passwordRows.passerrorRec
    readonly property var phoneRec: phonePage.phoneRec
    readonly property var phoneChangeErrorRec: phonePage.phoneChangeErrorRec

    // What each request that awaits its answer was sent with, oldest first:
    // an answer applies what its request sent, not what the fields hold
    // when it comes, also after a closing.
    property var sentNames: []
    property var sentPhoneCodes: []
    // The number check in force (its serial, account, code and number), or
    // null: only its answer counts, and none after closing, going back or a
    // change of account.
    property var checkedPhone: null
    // The new phone the SMS code went to, as its number check passed.
    property var codePhone: ({ email: "", areaCode: "", number: "" })
    // The bound phone an unbinding's SMS code went to; its code checks and
    // the unbinding itself are sent for it.
    property var unbindPhone: ({ email: "", areaCode: "", number: "" })
    property var sentUnbindCodes: []
    property var sentUnbinds: []
    readonly property string account: loginEmail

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
        if (name === detailRows.accountName)
            detailRows.followAccount()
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

    function boundPhone() {
        return { email: loginEmail, areaCode: loginCountryAreaCode, number: loginMobileNumber }
    }

    // Whether a phone sent with a request is still the account's bound one.
    function isBound(phone) {
        return phone !== undefined && phone.email === loginEmail && phone.areaCode === loginCountryAreaCode
               && phone.number === loginMobileNumber
    }

    function startUnbinding() {
        changeOrBangdingPhone = false
        pageState = 3
        codePage.verifyRec.focusFirst()
        unbindPhone = boundPhone()
        console.log("unbind phone, calling code: " + unbindPhone.areaCode)
        vornWebClient.sendVerifyCodePhoneRequestThread(unbindPhone.email, unbindPhone.areaCode, unbindPhone.number, 4)
    }

    function startPasswordChange() {
        passwordRows.clear()
        editMode = true
        pageState = 2
        passwordRows.oldPassText.forceActiveFocus()
    }

    function goBack() {
        checkedPhone = null
        hideErrors()
        if (inputUsernameText.text !== lastUserName)
            showName(lastUserName)
        dropChosenPicture()
        if (pageState === 1) {
            editMode = false
        } else if (pageState === 2) {
            passwordRows.ensurePassText.text = ""
            pageState = 1
        } else if (pageState === 3) {
            codePage.verifyRec.clear()
            pageState = changeOrBangdingPhone ? 5 : 1
        } else if (pageState === 5) {
            passwordRows.ensurePassText.text = ""
            pageState = 1
        }
    }

    function completeEdit() {
        editMode = false
        if (userDetailChangeImgFlag)
            vornWebClient.changeUserAccountImgRequestThread(loginEmail, userDetailChangeImgPathForCPP)
        const name = inputUsernameText.text
        // The field's own rules are the only check: the service's answer
        // decides on an emptied name too.
        if (name !== lastUserName) {
            exitRec.isEnabled = false
            sentNames = sentNames.concat([name])
            vornWebClient.resetUsernameRequestThread(loginEmail, name)
        }
    }

    // The check in force when the answer is its own, taken off; else null.
    function takeCheck(serial) {
        const checked = checkedPhone
        if (!PhoneCheck.answers(checked, serial))
            return null
        checkedPhone = null
        return checked
    }

    // The oldest entry of a list of sent requests, taken off it.
    function takeSent(listName) {
        const list = popup[listName]
        popup[listName] = list.slice(1)
        return list[0]
    }

    // The main window's one sign-out (signOut()): nothing of the account's
    // password stays behind.
    function leaveAccount() {
        signOut()
        popup.close()
    }

    function changePassword() {
        const current = passwordRows.oldPassText.text
        const password = passwordRows.newPassText.text
        const confirmation = passwordRows.ensurePassText.text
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
            checkedPhone = PhoneCheck.begin({ email: loginEmail, areaCode: phoneAreaCode, number: number })
            vornWebClient.checkPhoneForResetPhoneRequestThread(phoneAreaCode, number, checkedPhone.serial)
        }
    }

    function checkCode() {
        if (!codePage.verifyRec.filled) {
            codePage.errorVerifyRec.show(langSetting.verifyCodeFilled)
            return
        }
        exitRec.isEnabled = false
        verificationCodePhone = codePage.verifyRec.code
        if (changeOrBangdingPhone) {
            sentPhoneCodes = sentPhoneCodes.concat([codePhone])
            vornWebClient.checkPhoneVerificationCodeForResetPhoneRequestThread(loginEmail, codePhone.areaCode,
                                                                               codePhone.number, verificationCodePhone)
        } else {
            sentUnbindCodes = sentUnbindCodes.concat([unbindPhone])
            vornWebClient.checkPhoneVerificationCodeForUnbindRequestThread(unbindPhone.email, unbindPhone.areaCode,
                                                                           unbindPhone.number, verificationCodePhone)
        }
    }

    function resendCode() {
        if (changeOrBangdingPhone)
            vornWebClient.sendVerifyCodePhoneRequestThread(loginEmail, codePhone.areaCode, codePhone.number, 3)
        else
            vornWebClient.sendVerifyCodePhoneRequestThread(unbindPhone.email, unbindPhone.areaCode, unbindPhone.number,
                                                           4)
    }

    // The bottom button, and Enter where it stands for it.
    function exitClicked() {
        hideErrors()
        if (pageState === 1 && editMode)
            completeEdit()
        else if (pageState === 1)
            leaveAccount()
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
    backgroundColor: "#3E3E3E"
    headerShown: false

    onAboutToShow: {
        pageState = 1
        editMode = false
        hideErrors()
    }
    onAccountChanged: checkedPhone = null
    onClosed: {
        checkedPhone = null
        codePage.resendRec.stop()
        codePage.verifyRec.clear()
        phoneRec.reset()
        phoneAreaCode = ""
        dropChosenPicture()
        // The passwords do not outlive the pop-up.
        passwordRows.clear()
    }

    Connections {
        target: vornWebClient

        function onUserChangeNameSuccess() {
            popup.answered()
            const name = popup.takeSent("sentNames")
            if (name === undefined)
                return
            loginUserName = name
            popup.lastUserName = name
            popup.showName(loginUserName)
        }

        function onUserChangeNameFailed() {
            popup.answered()
            popup.takeSent("sentNames")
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
            signOut()
            passwordRows.ensurePassText.text = ""
            passerrorRec.visible = false
            updatePassPopup.open()
            popup.close()
        }

        function onUserChangePhoneIsRegistered(serial) {
            if (popup.takeCheck(serial) === null)
                return
            popup.answered()
            phoneChangeErrorRec.show(langSetting.phoneNumberRegistered)
        }

        function onUserChangePhoneNotRegistered(serial) {
            const checked = popup.takeCheck(serial)
            if (checked === null)
                return
            popup.answered()
            popup.codePhone = checked
            popup.pageState = 3
            codePage.verifyRec.focusFirst()
            vornWebClient.sendVerifyCodePhoneRequestThread(checked.email, checked.areaCode, checked.number, 3)
            phoneChangeErrorRec.visible = false
        }

        // Nothing is shown: the page stays, and Continue asks again.
        function onUserChangePhoneCheckFailed(serial) {
            popup.takeCheck(serial)
        }

        function onUserChangePhoneVerifyCodeCorrect() {
            popup.answered()
            const phone = popup.takeSent("sentPhoneCodes")
            if (phone === undefined || phone.email !== loginEmail)
                return
            loginCountryAreaCode = phone.areaCode
            loginMobileNumber = phone.number
            signInRecord.logininfAreacode = phone.areaCode
            signInRecord.logininfPhonenum = phone.number
            popup.pageState = 4
            codePage.verifyRec.clear()
            codePage.errorVerifyRec.visible = false
        }

        function onUserChangePhoneVerifyCodeError() {
            popup.answered()
            popup.takeSent("sentPhoneCodes")
            codePage.errorVerifyRec.show(langSetting.verifyCodeError)
        }

        // A right code unbinds the phone it was sent for, while that phone
        // is still the account's.
        function onUserUnbindPhoneVerifyCodeCorrect() {
            popup.answered()
            const phone = popup.takeSent("sentUnbindCodes")
            if (!popup.isBound(phone))
                return
            popup.sentUnbinds = popup.sentUnbinds.concat([phone])
            vornWebClient.unbindPhoneRequestThread(phone.email, phone.areaCode, phone.number)
            codePage.verifyRec.clear()
            codePage.errorVerifyRec.visible = false
        }

        function onUserUnbindPhoneVerifyCodeError() {
            popup.answered()
            popup.takeSent("sentUnbindCodes")
            codePage.errorVerifyRec.show(langSetting.verifyCodeError)
        }

        function onUserUnbindPhoneSuccess() {
            popup.answered()
            if (!popup.isBound(popup.takeSent("sentUnbinds")))
                return
            loginMobileNumber = ""
            loginCountryAreaCode = ""
            signInRecord.logininfAreacode = ""
            signInRecord.logininfPhonenum = ""
            popup.pageState = 4
            codePage.errorVerifyRec.visible = false
        }

        function onUserUnbindPhoneFailed() {
            popup.answered()
            popup.takeSent("sentUnbinds")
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

        AccountDetailRows {
            id: detailRows
            objectName: "detailRows"
            y: 59
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.pageState === 1
            editMode: popup.editMode
            fontFamily: popup.fontFamily
            onEntered: popup.exitClicked()
            onBindClicked: popup.startBinding()
            onChangeClicked: popup.startChange()
            onUnbindClicked: popup.startUnbinding()
            onPasswordClicked: popup.startPasswordChange()
        }

        AccountPasswordRows {
            id: passwordRows
            objectName: "passwordRows"
            y: 59
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.pageState === 2
            fontFamily: popup.fontFamily
            onEntered: popup.exitClicked()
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

        AccountNewPhonePage {
            id: phonePage
            objectName: "phonePage"
            anchors.fill: parent
            visible: popup.pageState === 5
            fontFamily: popup.fontFamily
            onAreaCodeChanged: popup.phoneAreaCode = areaCode
            onEntered: popup.exitClicked()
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

            // 8 px below the place of the password link.
            y: 59 + 3 * 54 + 2 * 15 + 14 + 22 + 8 + popup.shift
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
}
