import QtQuick

// The verification-code page of the account details (places from the top
// of the lower panel): the SMS hint, its error line, the four code boxes,
// and the resend link with its count-down.
Item {
    id: codePage

    property string fontFamily: ""
    property alias verifyRec: verifyRec
    property alias errorVerifyRec: errorVerifyRec
    property alias resendRec: resendRec

    signal entered()
    signal resend()

    Column {
        id: hintRec
        objectName: "hintRec"
        y: 97
        width: 220
        height: 30
        spacing: 3
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: [langSetting.hasSendVerifyCodeToPhone, langSetting.enterVerifyCode]
            delegate: Text {
                required property string modelData
                width: 220
                height: 12
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                color: "#333333"
                font.pixelSize: 12
                font.weight: 400
                font.family: codePage.fontFamily
            }
        }
    }

    ErrorLine {
        id: errorVerifyRec
        objectName: "errorVerifyRec"
        anchors.top: hintRec.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110
        horizontalAlignment: Text.AlignHCenter
    }

    VerifyCodeBoxes {
        id: verifyRec
        objectName: "verifyRec"
        y: 156
        anchors.horizontalCenter: parent.horizontalCenter
        onEntered: codePage.entered()
    }

    Text {
        id: noVerifyRec
        objectName: "noVerifyRec"
        anchors.top: verifyRec.bottom
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: 210
        height: 20
        horizontalAlignment: Text.AlignHCenter
        text: langSetting.noVerificationCodeReceived
        color: "#333333"
        font.pixelSize: 12
        font.weight: 400
        font.family: codePage.fontFamily
    }

    ResendCountdown {
        id: resendRec
        objectName: "resendRec"
        anchors.top: noVerifyRec.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 210
        restColor: "transparent"
        hoverColor: "#EEEEEE"
        fontFamily: codePage.fontFamily
        onResend: codePage.resend()
    }
}
