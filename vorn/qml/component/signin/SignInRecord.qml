import QtQml
import "filePaths.js" as FilePaths

// The account's sign-in from the start, whether or not the sign-in pop-up
// has been made: the remembered sign-in at start, the answers to every
// sign-in sent (the pop-up's, the remembered one, the one after a
// registration) with the account they bring to the main window, and what a
// successful sign-in with "Remember me" left, to prefill the pop-up in this
// run. With "Remember me" the account is kept in the credential store and
// signs in by itself at the next start.
QtObject {
    id: record

    // The pop-up's "Remember me", checked until the user clears it; it
    // holds for every sign-in of the run, also those started elsewhere.
    property bool rememberChecked: true
    // A sign-in was answered locked: the pop-up shows the locked panel
    // until it is closed.
    property bool accountLocked: false

    property bool logininfRememberFlag: false
    property string logininfEmail: ""
    property string logininfAreacode: ""
    property string logininfPhonenum: ""
    property string logininfPassword: ""

    // The sign-ins sent and not answered yet, whoever sent them, each with
    // its account and the password it carried: a success stores the
    // password of its own sign-in, never what the pop-up's field holds by then.
    property var pendingSignIns: []
    property int signInsInFlight: 0

    // A sign-in succeeded: the pop-up closes.
    signal signedIn()
    // A sign-in ended without signing in: the pop-up is usable again and says why.
    signal refused(string message)
    // The account was left: the pop-up forgets the password it holds.
    signal forgotten()

    Component.onCompleted: {
        if (CredentialManager.credentialExists("VornCredentials")) {
            console.log("Credentials_log: has checked remember me when last login.")
            CredentialManager.readCredentials("VornCredentials")
        }
    }

    function signInByEmail(email, password) {
        sendSignIn({ email: email, password: password })
        vornWebClient.userLoginRequestThread(email, password)
    }

    function signInByPhone(areaCode, mobileNumber, password) {
        sendSignIn({ areaCode: areaCode, mobileNumber: mobileNumber, password: password })
        vornWebClient.userPhoneLoginRequestThread(areaCode, mobileNumber, password)
    }

    function sendSignIn(signIn) {
        pendingSignIns = pendingSignIns.concat([signIn])
        signInsInFlight += 1
    }

    // Whether a sign-in sent was for the account the service has signed in.
    function signedInBy(signIn) {
        if (signIn.email !== undefined)
            return signIn.email.toLowerCase() === mainItem.loginEmail.toLowerCase()
        return signIn.areaCode.replace(/\+/g, "") === mainItem.loginCountryAreaCode.replace(/\+/g, "")
            && signIn.mobileNumber === mainItem.loginMobileNumber
    }

    // Each sign-in is answered once, and an answer does not say which
    // sign-in it is for: the sign-ins are kept until none is outstanding.
    function signInAnswered() {
        signInsInFlight = Math.max(0, signInsInFlight - 1)
        if (signInsInFlight === 0)
            pendingSignIns = []
    }

    // The password sent with the sign-in that has just succeeded; empty when
    // no sign-in kept was for that account, or several with different
    // passwords were.
    function takeSignInPassword() {
        const matching = pendingSignIns.filter(signIn => signedInBy(signIn))
        const password = matching.length > 0 && matching.every(signIn => signIn.password === matching[0].password)
                         ? matching[0].password : ""
        pendingSignIns = pendingSignIns.filter(signIn => !signedInBy(signIn))
        signInAnswered()
        return password
    }

    function saveLoginInf(password) {
        logininfEmail = mainItem.loginEmail
        logininfAreacode = mainItem.loginCountryAreaCode
        logininfPhonenum = mainItem.loginMobileNumber
        logininfPassword = password
    }

    function clearLoginInf() {
        logininfEmail = ""
        logininfAreacode = ""
        logininfPhonenum = ""
        logininfPassword = ""
    }

    function rememberSignIn(password) {
        logininfRememberFlag = rememberChecked
        if (rememberChecked) {
            if (password !== "") {
                console.log("Credentials_log: Credential saved when user login success with remember")
                // A save the keyring did not take remembers nothing: the
                // next start is signed out, and so is what the pop-up offers.
                if (!CredentialManager.saveCredentials("VornCredentials", mainItem.loginEmail, password)) {
                    logininfRememberFlag = false
                    clearLoginInf()
                    return
                }
            } else {
                console.log("Credentials_log: no password known for this sign-in, nothing saved")
            }
            saveLoginInf(password)
        } else {
            if (CredentialManager.credentialExists("VornCredentials")) {
                console.log("Credentials_log: Credential deleted when user login success but not to remember")
                CredentialManager.deleteCredentials("VornCredentials")
            }
            clearLoginInf()
        }
    }

    function removeCredential(line) {
        if (CredentialManager.credentialExists("VornCredentials")) {
            console.log(line)
            CredentialManager.deleteCredentials("VornCredentials")
        }
    }

    // Sign-out: nothing of the account stays to prefill the pop-up.
    function forgetAccount() {
        logininfRememberFlag = false
        clearLoginInf()
        forgotten()
    }

    property Connections webAnswers: Connections {
        target: vornWebClient

        function onUserLoginUserName(userName) {
            mainItem.loginUserName = userName
            console.log("Login success with userName: " + userName)
        }
        function onUserLoginEmail(userEmail) {
            mainItem.loginEmail = userEmail
            console.log("Login success with userEmail: " + userEmail)
            loginAccountImgFlag = false
            loginAccountImgPath = ""
            vornWebClient.getUserAccountImgRequestThread(userEmail)
        }
        function onUserLoginCountryAreaCode(userCountryAreaCode) {
            mainItem.loginCountryAreaCode = userCountryAreaCode
            console.log("Login success with userCountryAreaCode: " + userCountryAreaCode)
        }
        function onUserLoginMobileNumber(userMobileNumber) {
            mainItem.loginMobileNumber = userMobileNumber
            console.log("Login success with userMobileNumber: " + userMobileNumber)
        }
        function onUserLoginSuccess() {
            mainItem.userLoginSuccess = true
            record.rememberSignIn(record.takeSignInPassword())
            record.signedIn()
        }
        function onUserLoginPasswordError() {
            record.signInAnswered()
            record.refused(langSetting.usernameOrPasswordError)
            record.removeCredential("Credentials_log: Credential deleted when user password error")
        }
        function onUserLoginAccountLocked() {
            record.signInAnswered()
            record.accountLocked = true
            record.removeCredential("Credentials_log: Credential deleted when user account locked")
        }
        function onUserLoginFailed() {
            record.signInAnswered()
            record.refused(langSetting.userLoginFailed)
            record.removeCredential("Credentials_log: Credential deleted when user login failed")
        }
        function onUserLoginGetAccountImgStatus(email, result) {
            // A picture fetched for an account that is no longer the one
            // signed in is not that account's.
            if (email !== mainItem.loginEmail) {
                console.log("account img answer for another account: " + email)
                return
            }
            if (!result) {
                console.log("Login success with get account img failed: " + email)
                return
            }
            console.log("Login success with get account img success: " + email)
            const name = vornWebClient.findImageFile()
            if (name === "") {
                console.log("Login success with get account img success and not exist: " + email)
                loginAccountImgFlag = false
                loginAccountImgPath = ""
                return
            }
            console.log("Login success with get account img success and exist: " + email)
            loginAccountImgPath = ""
            loginAccountImgFlag = true
            loginAccountImgPath = FilePaths.toUrl(fileSourcePath + "/function/Image/" + name)
            userDetailChangeImgFlag = false
            userDetailChangeImgPath = ""
            console.log("Login success with get account img success and exist: " + loginAccountImgPath)
        }
    }

    property Connections storedSignIn: Connections {
        target: CredentialManager

        function onRememberMeToLogin(username, password) {
            console.log("Credentials read successfully. try to login auto")
            mainItem.loginEmail = username
            record.signInByEmail(username, password)
        }
    }
}
