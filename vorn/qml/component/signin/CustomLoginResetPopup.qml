import QtQuick
import "passwordRule.js" as PasswordRule

// The last step of a forgotten password: the new password twice, checked
// against the rule, sent for the account whose code the service accepted,
// then a confirmation that leads back to the sign-in pop-up.
AccountPopupFrame {
    id: resetPassword

    property int pageState: 1
    property bool passwordVisible: false
    // Resets of this pop-up that await their answer; Enter sends no further
    // one meanwhile.
    property int pendingResets: 0
    readonly property alias newPassText: newPassBox.field
    readonly property alias confirmPassText: confirmPassBox.field

    // True when the password breaks the rule.
    function validatePassword(password) {
        return PasswordRule.breaksRule(password)
    }

    // The chain's accepted code belongs to the identity the reset is for.
    function codeAccepted() {
        const codes = loginVerficationCodePopup
        return codes.acceptedIdentity !== "" && codes.acceptedIdentity === codes.identity()
            && codes.sendMethod === findPasswordPopup.findMethod
    }

    function clickButton() {
        errorPassRec.visible = false
        if (pageState !== 1) {
            close()
            loginPopup.open()
            return
        }
        if (newPassText.text === "" || confirmPassText.text === "") {
            errorPassRec.show(langSetting.passwordFilled)
            return
        }
        if (newPassText.text !== confirmPassText.text) {
            errorPassRec.show(langSetting.passwordInconsistent)
            return
        }
        if (validatePassword(newPassText.text)) {
            errorPassRec.show(langSetting.passwordFormat)
            return
        }
        if (!codeAccepted()) {
            console.log("reset refused: no accepted code for this account")
            errorPassRec.show(langSetting.retryToResetPassword)
            return
        }
        pendingResets += 1
        const codes = loginVerficationCodePopup
        if (findPasswordPopup.findMethod === 1)
            vornWebClient.recoverTerminalUserPasswordRequestThread(codes.emailNum, confirmPassText.text)
        else
            vornWebClient.recoverTerminalUserPasswordPhoneRequestThread(codes.areaCodeNum, codes.phoneNum,
                                                                        confirmPassText.text)
    }

    objectName: "resetPasswordPopup"
    height: 350
    // Its places are measured from its own edges.
    padding: 0
    titleIcon: ""
    titleLeft: 19
    titleTop: 15
    titleWidth: 280
    titleText: langSetting.resetPassword

    onClosed: {
        pageState = 1
        errorPassRec.visible = false
        newPassText.text = ""
        confirmPassText.text = ""
    }

    Connections {
        target: vornWebClient

        function onUserFindPassSuccess() {
            resetPassword.pendingResets = Math.max(0, resetPassword.pendingResets - 1)
            // One new password per accepted code.
            loginVerficationCodePopup.acceptedIdentity = ""
            resetPassword.pageState = 2
        }
        function onUserFindPassFailed() {
            resetPassword.pendingResets = Math.max(0, resetPassword.pendingResets - 1)
            errorPassRec.show(langSetting.retryToResetPassword)
        }
    }

    Text {
        visible: resetPassword.pageState === 1
        y: 90
        anchors.horizontalCenter: parent.horizontalCenter
        text: langSetting.settingNewPassword
        color: "#333333"
        font.pixelSize: 12
        font.weight: 400
        font.family: resetPassword.fontFamily
    }

    ErrorLine {
        id: errorPassRec

        objectName: "errorPassRec"
        width: 90
        anchors.right: newPassBox.right
        anchors.bottom: newPassBox.top
        anchors.bottomMargin: 5
    }

    PasswordBox {
        id: newPassBox

        objectName: "newPassBox"
        visible: resetPassword.pageState === 1
        y: 150
        anchors.horizontalCenter: parent.horizontalCenter
        fontFamily: resetPassword.fontFamily
        passwordVisible: resetPassword.passwordVisible
        onToggleVisible: resetPassword.passwordVisible = !resetPassword.passwordVisible
        field.objectName: "newPassText"
        field.placeholderText: langSetting.newPassword
        field.Keys.onReturnPressed: confirmPassText.forceActiveFocus()
        field.Keys.onEnterPressed: confirmPassText.forceActiveFocus()
    }

    PasswordBox {
        id: confirmPassBox

        objectName: "confirmPassBox"
        visible: resetPassword.pageState === 1
        anchors.top: newPassBox.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        fontFamily: resetPassword.fontFamily
        passwordVisible: resetPassword.passwordVisible
        onToggleVisible: resetPassword.passwordVisible = !resetPassword.passwordVisible
        field.objectName: "confirmPassText"
        field.placeholderText: langSetting.confirmPassword
        field.Keys.onReturnPressed: if (resetPassword.pendingResets === 0) resetPassword.clickButton()
        field.Keys.onEnterPressed: if (resetPassword.pendingResets === 0) resetPassword.clickButton()
    }

    Text {
        objectName: "successText"
        visible: resetPassword.pageState === 2
        width: 210
        height: 41
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: langSetting.resetPasswordSuccess
        color: "#333333"
        font.pixelSize: 12
        font.weight: 400
        font.family: resetPassword.fontFamily
    }

    // Each click runs the checks again and may send a further reset.
    AccountButton {
        objectName: "resetPassRec"
        y: 260
        anchors.horizontalCenter: parent.horizontalCenter
        waiting: resetPassword.pendingResets > 0
        fontFamily: resetPassword.fontFamily
        text: resetPassword.pageState === 1 ? langSetting.resetPassword : langSetting.finish
        onClicked: resetPassword.clickButton()
    }
}
