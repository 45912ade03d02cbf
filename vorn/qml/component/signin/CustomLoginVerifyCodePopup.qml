import QtQuick

// The middle step of a forgotten password: the four digits of the code sent
// by e-mail or SMS, checked by the service, then the new-password pop-up.
// The code can be sent again once a minute.
AccountPopupFrame {
    id: verficationCodee

    property int sendMethod: 1
    property string emailNum: ""
    property string phoneNum: ""
    property string areaCodeNum: ""
    property string verificationCode: ""
    // The identity of each check that awaits its answer, oldest first; the
    // service answers each once. They outlive a closing, so that a late
    // answer is still known for the identity it was sent for.
    property var pendingIdentities: []
    readonly property int pendingChecks: pendingIdentities.length
    // Continue is grey from a check until an answer, whichever check it is
    // for; it takes clicks all the same.
    property bool checking: false
    property bool mixedChecks: false
    // The identity whose code the service accepted last in this chain; the
    // new password is sent only for it.
    property string acceptedIdentity: ""
    readonly property alias countdownTimer: resendVerifyRec.countdownTimer

    function identity() {
        return JSON.stringify([sendMethod, emailNum, areaCodeNum, phoneNum])
    }

    function clickContinue() {
        verifyErrorRec.visible = false
        if (!verifyRec.filled) {
            verifyErrorRec.show(langSetting.verifyCodeFilled)
            return
        }
        checking = true
        if (sendMethod !== 1 && sendMethod !== 2)
            return
        pendingIdentities = pendingIdentities.concat([identity()])
        verificationCode = verifyRec.code
        if (sendMethod === 1)
            vornWebClient.checkEmailVerificationCodeForFindPasswordRequestThread(emailNum, verificationCode)
        else
            vornWebClient.checkPhoneVerificationCodeForFindPasswordRequestThread(emailNum, areaCodeNum, phoneNum,
                                                                                 verificationCode)
    }

    // The identity an answer belongs to, taken off the checks that await
    // one. Answers need not come in the order of their checks: once checks
    // for two identities were in flight together, no answer is known to be
    // whose ("") until all of them have come.
    function takeAnswer() {
        const pending = pendingIdentities
        if (pending.some(id => id !== pending[0]))
            mixedChecks = true
        pendingIdentities = pending.slice(1)
        const checked = mixedChecks ? "" : pending[0]
        if (pendingIdentities.length === 0)
            mixedChecks = false
        return checked
    }

    objectName: "loginVerficationCodePopup"
    height: 350
    titleIcon: ""
    titleLeft: 19
    titleTop: 15
    titleWidth: 280
    titleText: langSetting.enterVerificationCode

    onOpened: {
        sendMethod = findPasswordPopup.findMethod
        acceptedIdentity = ""
        verifyRec.focusFirst()
    }

    onClosed: {
        resendVerifyRec.stop()
        verifyErrorRec.visible = false
        verifyRec.clear()
    }

    Connections {
        target: vornWebClient

        // An answer for an identity the chain has left behind only ends its
        // check.
        function onUserEmailOrPhoneVerifyCodeCorrectForFindPass() {
            verficationCodee.checking = false
            if (verficationCodee.pendingChecks === 0)
                return
            const checked = verficationCodee.takeAnswer()
            if (checked !== verficationCodee.identity())
                return
            verficationCodee.acceptedIdentity = checked
            verficationCodee.close()
            resetPasswordPopup.open()
        }
        function onUserEmailOrPhoneVerifyCodeErrorForFindPass() {
            verficationCodee.checking = false
            if (verficationCodee.pendingChecks === 0)
                return
            if (verficationCodee.takeAnswer() === verficationCodee.identity())
                verifyErrorRec.show(langSetting.verifyCodeError)
        }
    }

    Column {
        y: 90
        width: 210
        height: 30
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: [verficationCodee.sendMethod === 1 ? langSetting.hasSendVerifyCodeToEmail
                                                      : langSetting.hasSendVerifyCodeToPhone,
                    langSetting.enterVerifyCode]

            Text {
                width: 210
                height: 15
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: "#333333"
                font.pixelSize: 12
                font.weight: 400
                font.family: verficationCodee.fontFamily
            }
        }
    }

    ErrorLine {
        id: verifyErrorRec

        objectName: "verifyErrorRec"
        y: 125
        width: 110
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        text: langSetting.verifyCodeError
    }

    VerifyCodeBoxes {
        id: verifyRec

        objectName: "verifyRec"
        y: 150
        anchors.horizontalCenter: parent.horizontalCenter
        // Enter in the last box is a click on Continue.
        onEntered: verficationCodee.clickContinue()
    }

    Text {
        y: 200
        anchors.horizontalCenter: parent.horizontalCenter
        text: langSetting.noVerificationCodeReceived
        color: "#333333"
        font.pixelSize: 12
        font.weight: 400
        font.family: verficationCodee.fontFamily
    }

    ResendCountdown {
        id: resendVerifyRec

        objectName: "resendVerifyRec"
        y: 230
        anchors.horizontalCenter: parent.horizontalCenter
        fontFamily: verficationCodee.fontFamily
        onResend: {
            if (verficationCodee.sendMethod === 1)
                vornWebClient.sendVerifyCodeEmailRequestThread(verficationCodee.emailNum, 2)
            else if (verficationCodee.sendMethod === 2)
                vornWebClient.sendVerifyCodePhoneRequestThread(verficationCodee.emailNum, verficationCodee.areaCodeNum,
                                                               verficationCodee.phoneNum, 2)
        }
    }

    // Each click sends a further check, also while one runs.
    AccountButton {
        objectName: "continueRec"
        y: 260
        anchors.horizontalCenter: parent.horizontalCenter
        waiting: verficationCodee.checking
        fontFamily: verficationCodee.fontFamily
        text: langSetting.next
        onClicked: verficationCodee.clickContinue()
    }
}
