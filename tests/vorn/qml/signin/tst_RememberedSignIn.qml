import QtQuick
import QtTest

SignInCase {
    id: testCase
    name: "RememberedSignIn"

    function succeed(account) {
        vornWebClient.userLoginUserName(account.name || "ada")
        vornWebClient.userLoginEmail(account.email)
        vornWebClient.userLoginCountryAreaCode(account.code || "")
        vornWebClient.userLoginMobileNumber(account.phone || "")
        vornWebClient.userLoginSuccess()
    }

    function test_stored_sign_in_at_start() {
        bench.secret("kept-pass-9")
        bench.answer("CredentialManager.credentialExists", true)
        const host = createHost()
        compare(bench.args("CredentialManager.readCredentials"), ["VornCredentials"])
        CredentialManager.rememberMeToLogin("ada@example.com", "kept-pass-9")
        compare(bench.calls("vornWebClient.check"), [], "no existence check")
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["ada@example.com", "kept-pass-9"])
        compare(host.main.loginEmail, "ada@example.com")
        succeed({ email: "ada@example.com" })
        verify(host.main.userLoginSuccess)
        compare(bench.args("CredentialManager.saveCredentials"), ["VornCredentials", "ada@example.com", "kept-pass-9"])
        const login = openLogin(host, 1)
        login.displayEmailLogininf()
        compare(fieldOf(login, "inputAccoount").text, "ada@example.com")
        const password = fieldOf(login, "inputPassword")
        compare(password.text, "kept-pass-9")
        compare(password.echoMode, TextInput.Password)
        mouseClick(findChild(login.contentItem, "eye"))
        verify(login.passwordVisible)
        compare(password.text, "", "the remembered password is never revealed")
    }

    function test_sign_in_before_the_pop_up_is_made_data() {
        return [
            { tag: "signed in", answer: () => succeed({ email: "ada@example.com" }), signedIn: true },
            { tag: "locked", answer: () => vornWebClient.userLoginAccountLocked(), signedIn: false },
        ]
    }

    // The pop-up is made at its first opening. The stored sign-in runs from
    // the start all the same, and its answer shows at the first opening: the
    // remembered account to prefill, or the locked panel.
    function test_sign_in_before_the_pop_up_is_made(data) {
        bench.secret("kept-pass-9")
        bench.answer("CredentialManager.credentialExists", true)
        const host = createHost()
        verify(!findChild(host, "loginPopup"), "not made with the window")
        compare(bench.logged("Credentials_log: has checked remember me when last login."), 1)
        compare(bench.args("CredentialManager.readCredentials"), ["VornCredentials"])
        CredentialManager.rememberMeToLogin("ada@example.com", "kept-pass-9")
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["ada@example.com", "kept-pass-9"])
        data.answer()
        compare(host.main.userLoginSuccess, data.signedIn)
        compare(bench.count(data.signedIn ? "CredentialManager.saveCredentials" : "CredentialManager.deleteCredentials"), 1)
        verify(!findChild(host, "loginPopup"), "answers make no pop-up")

        const login = openLogin(host, 1)
        compare(bench.count("CredentialManager.readCredentials"), 1, "no second sign-in at the first opening")
        compare([fieldOf(login, "maxTryRec").visible, fieldOf(login, "loginRec").visible], [!data.signedIn, data.signedIn])
        if (data.signedIn) {
            login.displayEmailLogininf()
            compare([fieldOf(login, "inputAccoount").text, fieldOf(login, "inputPassword").text],
                    ["ada@example.com", "kept-pass-9"])
            compare(fieldOf(login, "inputPassword").echoMode, TextInput.Password)
        }
    }

    // What each answer does to the stored sign-in, with one stored or none.
    function test_save_and_delete_matrix_data() {
        return [
            { tag: "success, remember", remember: true, stored: false, answer: "success",
              saved: ["VornCredentials", "ada@example.com", "typed-Pass1"], deleted: 0 },
            // The keyring did not take the save (it failed, or did not answer
            // within its bound): nothing is remembered.
            { tag: "success, remember, save failed", remember: true, stored: false, answer: "success",
              saved: ["VornCredentials", "ada@example.com", "typed-Pass1"], deleted: 0, keyringFails: true },
            { tag: "success, not remembered, stored", remember: false, stored: true, answer: "success", deleted: 1 },
            { tag: "success, not remembered, none", remember: false, stored: false, answer: "success", deleted: 0 },
            { tag: "wrong password, stored", remember: true, stored: true, answer: "password", deleted: 1 },
            { tag: "locked, stored", remember: true, stored: true, answer: "locked", deleted: 1 },
            { tag: "failed, stored", remember: true, stored: true, answer: "failed", deleted: 1 },
            { tag: "failed, none", remember: true, stored: false, answer: "failed", deleted: 0 },
        ]
    }

    function test_save_and_delete_matrix(data) {
        bench.secret("typed-Pass1")
        const host = createHost()
        bench.answer("CredentialManager.credentialExists", data.stored)
        bench.answer("CredentialManager.saveCredentials", !data.keyringFails)
        const login = openLogin(host, 1)
        fieldOf(login, "rememberCheckBox").checked = data.remember
        typeInto(fieldOf(login, "inputAccoount"), "ada@example.com")
        typeInto(fieldOf(login, "inputPassword"), "typed-Pass1")
        clickButton(login, "loginRec")
        vornWebClient.userEmailIsRegisteredForLogin()
        if (data.answer === "success")
            succeed({ email: "ada@example.com", code: "86", phone: "13800000001" })
        else if (data.answer === "password")
            vornWebClient.userLoginPasswordError()
        else if (data.answer === "locked")
            vornWebClient.userLoginAccountLocked()
        else
            vornWebClient.userLoginFailed()
        compare(bench.count("CredentialManager.saveCredentials"), data.saved ? 1 : 0)
        if (data.saved)
            compare(bench.args("CredentialManager.saveCredentials"), data.saved)
        compare(bench.count("CredentialManager.deleteCredentials"), data.deleted)
        if (data.answer === "success") {
            const remembered = data.remember && !data.keyringFails
            compare(login.record.logininfRememberFlag, remembered)
            compare([login.record.logininfEmail, login.record.logininfAreacode, login.record.logininfPhonenum, login.record.logininfPassword],
                    remembered ? ["ada@example.com", "86", "13800000001", "typed-Pass1"] : ["", "", "", ""])
        }
    }

    // The registration's password pop-up creates its account: step 3 with
    // the registration's values, the password typed twice, sent.
    function createAccount(host, email, password) {
        host.main.userEmail = email
        host.main.userAccountName = "neo"
        const step3 = popup(host, "setPasswrdPpup")
        step3.open()
        tryCompare(step3, "opened", true)
        fieldOf(step3, "passRec").field.text = password
        fieldOf(step3, "confirmPassRec").field.text = password
        clickButton(step3, "sendPassRec")
        compare(bench.count("vornWebClient.addUserRequestThread"), 1)
        return step3
    }

    function test_sign_in_after_registration_data() {
        return [
            { tag: "the registered account", signedIn: "new@example.com", saved: true },
            { tag: "another account", signedIn: "other@example.com", saved: false },
        ]
    }

    // The registration signs its account in with the pop-up closed and its
    // fields empty: only the registration's own password is stored, and
    // only under its address.
    function test_sign_in_after_registration(data) {
        bench.secret("reg-Pass22")
        const host = createHost()
        createAccount(host, "new@example.com", "reg-Pass22")
        vornWebClient.userRegisterSuccess()
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["new@example.com", "reg-Pass22"])
        succeed({ email: data.signedIn })
        verify(host.main.userLoginSuccess)
        compare(bench.count("CredentialManager.saveCredentials"), data.saved ? 1 : 0)
        if (data.saved)
            compare(bench.args("CredentialManager.saveCredentials"), ["VornCredentials", "new@example.com", "reg-Pass22"])
    }

    // The registration's sign-in answers while the user types another
    // account's password into the sign-in pop-up, and after the
    // registration's values moved on: the new account is signed in with
    // its own address, and stored with its own password.
    function test_sign_in_after_registration_while_another_is_typed() {
        bench.secret("reg-Pass22")
        bench.secret("typed-Pass1")
        const host = createHost()
        createAccount(host, "new@example.com", "reg-Pass22")
        host.main.userEmail = "next@example.com"
        vornWebClient.userRegisterSuccess()
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["new@example.com", "reg-Pass22"])
        const login = openLogin(host, 1)
        typeInto(fieldOf(login, "inputAccoount"), "ada@example.com")
        typeInto(fieldOf(login, "inputPassword"), "typed-Pass1")
        succeed({ email: "new@example.com" })
        compare(bench.args("CredentialManager.saveCredentials"), ["VornCredentials", "new@example.com", "reg-Pass22"])
        compare(login.record.logininfPassword, "reg-Pass22")
    }

    // Two sign-ins in flight, the typed one refused: the stored sign-in's
    // success is stored with the stored password.
    function test_each_success_stores_its_own_password() {
        bench.secret("kept-pass-9")
        bench.secret("typed-Pass1")
        const host = createHost()
        CredentialManager.rememberMeToLogin("ada@example.com", "kept-pass-9")
        const login = openLogin(host, 1)
        typeInto(fieldOf(login, "inputAccoount"), "bob@example.com")
        typeInto(fieldOf(login, "inputPassword"), "typed-Pass1")
        clickButton(login, "loginRec")
        vornWebClient.userEmailIsRegisteredForLogin()
        compare(bench.count("vornWebClient.userLoginRequestThread"), 2)
        succeed({ email: "ada@example.com" })
        compare(bench.args("CredentialManager.saveCredentials"), ["VornCredentials", "ada@example.com", "kept-pass-9"])
    }

    // The remembered password stays masked whatever is typed or deleted in
    // its field; only an emptied field shows what is typed next.
    function test_remembered_password_never_shown_data() {
        return [
            { tag: "a character typed and deleted", keys: ["x", Qt.Key_Backspace] },
            { tag: "the last character deleted", keys: [Qt.Key_End, Qt.Key_Backspace] },
            { tag: "a character typed", keys: ["x"] },
            // Undo after the field was emptied would bring the password back.
            { tag: "emptied, then undone", keys: [[Qt.Key_A, Qt.ControlModifier], Qt.Key_Backspace,
                                                  [Qt.Key_Z, Qt.ControlModifier]], emptied: true },
        ]
    }

    function test_remembered_password_never_shown(data) {
        bench.secret("kept-pass-9")
        const host = createHost()
        const login = openLogin(host, 1)
        login.record.logininfEmail = "ada@example.com"
        login.record.logininfPassword = "kept-pass-9"
        login.displayEmailLogininf()
        const password = fieldOf(login, "inputPassword")
        mouseClick(password)
        for (const key of data.keys) {
            if (Array.isArray(key))
                keyClick(key[0], key[1])
            else
                keyClick(key)
        }
        if (!data.emptied)
            verify(password.text !== "")
        mouseClick(fieldOf(login, "eye"))
        verify(login.passwordVisible)
        verify(password.echoMode !== TextInput.Normal || password.text === "",
               "nothing of the remembered password in clear")
        password.selectAll()
        keyClick(Qt.Key_Backspace)
        typeInto(password, "own1")
        compare([password.text, password.echoMode], ["own1", TextInput.Normal], "a password of the user's own")
    }

    function test_sign_out_data() {
        return [
            { tag: "from the user menu", signOut: host => host.main.signOut() },
            { tag: "from the account details", signOut: host => {
                const details = popup(host, "detailPop")
                details.open()
                tryCompare(details, "opened", true)
                clickButton(details, "exitRec")
            } },
            { tag: "by a changed password", signOut: host => vornWebClient.userChangeNewPasswordSuccess() },
        ]
    }

    // Every way out of the account forgets its password and what the
    // sign-in pop-up would prefill, and the stored sign-in.
    function test_sign_out(data) {
        bench.secret("kept-pass-9")
        bench.answer("CredentialManager.credentialExists", true)
        const host = createHost()
        CredentialManager.rememberMeToLogin("ada@example.com", "kept-pass-9")
        succeed({ email: "ada@example.com" })
        const login = popup(host, "loginPopup")
        verify(login.record.logininfRememberFlag)
        data.signOut(host)
        verify(!host.main.userLoginSuccess)
        compare(bench.args("CredentialManager.deleteCredentials"), ["VornCredentials"])
        verify(!login.record.logininfRememberFlag)
        compare([login.record.logininfEmail, login.record.logininfPassword], ["", ""])
        openLogin(host, 1).displayEmailLogininf()
        compare(fieldOf(login, "inputPassword").text, "")
    }

    function test_picture_of_another_account_is_not_applied() {
        const host = createHost()
        succeed({ email: "ada@example.com" })
        bench.answer("vornWebClient.findImageFile", "vornUserAccountImg.png")
        verify(bench.makePicture(installationFolder() + "/function/Image/vornUserAccountImg.png", 8, 8, "#1E95D4"))
        vornWebClient.userLoginGetAccountImgStatus("bob@example.com", true)
        verify(!host.main.loginAccountImgFlag)
        compare(host.main.loginAccountImgPath, "")
        vornWebClient.userLoginGetAccountImgStatus("ada@example.com", true)
        verify(host.main.loginAccountImgFlag)
    }

    function test_phone_prefill_and_default_code_data() {
        return [
            { tag: "remembered phone", phone: "13800000001", flag: true, field: "+86", number: "13800000001" },
            { tag: "remembered without phone", phone: "", flag: true, field: "+", number: "" },
            { tag: "nothing remembered, Chinese", phone: "", flag: false, chinese: true, field: "+86", number: "" },
            { tag: "nothing remembered, English", phone: "", flag: false, field: "+", number: "" },
        ]
    }

    function test_phone_prefill_and_default_code(data) {
        if (data.chinese)
            bench.useLanguage("Chinese")
        const host = createHost()
        const login = openLogin(host, 2)
        login.record.logininfAreacode = "86"
        login.record.logininfPhonenum = data.phone
        login.record.logininfPassword = "kept-Pass3"
        // As the sign-in choice does.
        if (data.flag)
            login.displayPhoneLoginInfo()
        else
            login.setDefaultAreaCode()
        compare(findChild(fieldOf(login, "areaCodeRec"), "contentText").text, data.field)
        compare(fieldOf(login, "inputPhoneNum").text, data.number)
    }
}
