import QtQuick
import "filePaths.js" as FilePaths
import "passwordRule.js" as PasswordRule

// Registration step 3: the password twice, then the account is created with
// what the three steps collected and signed in at once. While the creation
// waits for its answer the button takes no clicks and no Enter, so that one
// account is asked for once; answers that come while the pop-up is closed
// are dropped, except that a success still signs the new account in.
AccountPopupFrame {
    id: popup

    property bool passwordVisible: false
    property int pageState: 1
    property bool sending: false
    // The account of the creation that awaits its answer: a success signs in
    // with these, whatever the registration values hold by then.
    property string sentEmail: ""
    property string sentPassword: ""

    function validatePassword(password) {
        return PasswordRule.breaksRule(password)
    }

    function localPath(url) {
        return FilePaths.toLocalPath(url)
    }

    function proceed() {
        if (pageState === 2) {
            popup.close()
            return
        }
        if (sending)
            return
        errorPassRec.visible = false
        const password = passRec.field.text
        const confirmation = confirmPassRec.field.text
        if (password === "" || confirmation === "") {
            errorPassRec.show(langSetting.passwordFilled)
            return
        }
        if (password !== confirmation) {
            errorPassRec.show(langSetting.passwordInconsistent)
            return
        }
        if (validatePassword(password)) {
            errorPassRec.show(langSetting.passwordFormat)
            return
        }
        sending = true
        sentEmail = userEmail
        sentPassword = password
        userAccountImg = localPath(userRegisterImgPath)
        console.log("register inf:-------------------------------")
        console.log("userEmail        : " + userEmail)
        console.log("selectedAreaCode     : " + selectedAreaCode)
        console.log("userAreaCode     : " + userAreaCode)
        console.log("userPhone        : " + userPhone)
        console.log("userAccountName  : " + userAccountName)
        console.log("userAccountImg  : " + userAccountImg)
        console.log("register inf:-------------------------------")
        vornWebClient.addUserRequestThread(userEmail, userAreaCode, userPhone, password, userAccountName,
                                           userAccountImg)
    }

    function forgetSent() {
        sentEmail = ""
        sentPassword = ""
    }

    height: 400
    titleWidth: 110
    titleText: pageState === 1 ? langSetting.settingPassword : langSetting.registerSuccess

    onOpened: passRec.field.forceActiveFocus()
    onClosed: {
        pageState = 1
        passRec.field.text = ""
        confirmPassRec.field.text = ""
        errorPassRec.visible = false
    }

    Connections {
        target: vornWebClient

        function onUserRegisterSuccess() {
            popup.sending = false
            if (popup.opened)
                popup.pageState = 2
            if (popup.sentEmail !== "")
                signInRecord.signInByEmail(popup.sentEmail, popup.sentPassword)
            popup.forgetSent()
        }

        function onUserRegisterFailed() {
            popup.sending = false
            popup.forgetSent()
            if (popup.opened)
                errorPassRec.show(langSetting.registerFail)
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
        choosable: popup.pageState === 1
        onPicked: url => {
            userRegisterImgFlag = true
            userRegisterImgPath = url
            userAccountImg = popup.localPath(url)
            console.log("user register img path: " + url)
            console.log("user register img path last: " + userAccountImg)
        }
    }

    ErrorLine {
        id: errorPassRec
        objectName: "errorPassRec"
        width: 90
        anchors.right: passwordRows.right
        y: passwordRows.y - 5 - height
    }

    Column {
        id: passwordRows
        y: 180
        spacing: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.pageState === 1

        PasswordBox {
            id: passRec
            objectName: "passRec"
            label: langSetting.enterPassword
            fontFamily: popup.fontFamily
            passwordVisible: popup.passwordVisible
            onToggleVisible: popup.passwordVisible = !popup.passwordVisible
            field.Keys.onReturnPressed: confirmPassRec.field.forceActiveFocus()
            field.Keys.onEnterPressed: confirmPassRec.field.forceActiveFocus()
        }

        PasswordBox {
            id: confirmPassRec
            objectName: "confirmPassRec"
            label: langSetting.confirmPassword
            fontFamily: popup.fontFamily
            passwordVisible: popup.passwordVisible
            onToggleVisible: popup.passwordVisible = !popup.passwordVisible
            field.Keys.onReturnPressed: popup.proceed()
            field.Keys.onEnterPressed: popup.proceed()
        }
    }

    Column {
        id: registerSuccessRec
        objectName: "registerSuccessRec"
        y: 130
        width: 221
        height: 120
        topPadding: 20
        spacing: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.pageState === 2

        Repeater {
            model: [langSetting.registerSuccessful, " " + langSetting.haveNiceDay]
            delegate: Text {
                required property string modelData
                width: 221
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "#333333"
                font.pixelSize: 12
                font.weight: 400
                font.family: popup.fontFamily
            }
        }
    }

    AccountButton {
        id: sendPassRec
        objectName: "sendPassRec"
        y: popup.pageState === 1 ? 328 : 298
        anchors.horizontalCenter: parent.horizontalCenter
        text: popup.pageState === 1 ? langSetting.next : langSetting.finish
        fontFamily: popup.fontFamily
        waiting: popup.sending
        onClicked: popup.proceed()
    }
}
