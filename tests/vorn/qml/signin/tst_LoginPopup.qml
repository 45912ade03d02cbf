import QtQuick
import QtTest

SignInCase {
    id: testCase
    name: "LoginPopup"

    function errorOf(login) {
        return errorShown(login, "accountPassErrorRec")
    }

    function signInByEmail(host, email, password) {
        const login = openLogin(host, 1)
        typeInto(fieldOf(login, "inputAccoount"), email)
        typeInto(fieldOf(login, "inputPassword"), password)
        clickButton(login, "loginRec")
        return login
    }

    // "Remember me" ends before the forgotten-password link in every language.
    function test_remember_me_stops_at_the_link_data() {
        return ["Chinese", "English", "Japanese", "Korean"].map(language => ({ tag: language, language: language }))
    }

    function test_remember_me_stops_at_the_link(data) {
        bench.useLanguage(data.language)
        const login = openLogin(createHost(), 1)
        const remember = fieldOf(login, "rememberCheckBox")
        const link = fieldOf(login, "forgetPassRec")
        const words = remember.contentItem
        verify(remember.x + words.x + words.leftPadding + Math.min(words.contentWidth, words.width - words.leftPadding) <= link.x,
               words.text + " runs into " + link.text)
    }

    function test_local_checks_by_email_data() {
        return [
            { tag: "both empty", email: "", password: "" },
            { tag: "password empty", email: "ada@example.com", password: "" },
            { tag: "e-mail empty", email: "", password: "pw" },
        ]
    }

    function test_local_checks_by_email(data) {
        const host = createHost()
        const login = signInByEmail(host, data.email, data.password)
        compare(errorOf(login), "Enter your account name or password.")
        compare(bench.calls("vornWebClient.check"), [])
        verify(!fieldOf(login, "loginRec").waiting)
    }

    function test_email_character_rule() {
        const host = createHost()
        const login = openLogin(host, 1)
        const field = fieldOf(login, "inputAccoount")
        typeInto(field, "ab#")
        compare(field.text, "ab")
        compare(errorOf(login), langSetting.emailFormat)
        keyClick("c")
        compare(field.text, "abc")
        compare(errorOf(login), "", "a good character hides the character message")
        fieldOf(login, "accountPassErrorRec").show(langSetting.enterPassword)
        keyClick("d")
        compare(errorOf(login), "Enter your password", "other messages stay")
    }

    function test_blanks_leave_the_password() {
        const host = createHost()
        const login = openLogin(host, 1)
        const field = fieldOf(login, "inputPassword")
        typeInto(field, "a b")
        compare(field.text, "ab")
        compare(field.cursorPosition, 2)
    }

    function test_local_checks_by_phone_data() {
        return [
            { tag: "no area code", code: "", number: "13812345678", password: "pw",
              error: "Enter a valid country or region code." },
            { tag: "+86, 10 digits", code: "+86", number: "1381234567", password: "pw",
              error: "Enter a valid phone number. " },
            { tag: "+86, equal digits", code: "+86", number: "11111111111", password: "pw",
              error: "Enter a valid phone number. " },
            { tag: "+86, no password", code: "+86", number: "13812345678", password: "",
              error: "Enter your password" },
            { tag: "+49 passes", code: "+49", number: "1512345", password: "pw", error: "" },
        ]
    }

    function test_local_checks_by_phone(data) {
        const host = createHost()
        const login = openLogin(host, 2)
        if (data.code !== "")
            fieldOf(login, "areaCodeRec").setAreaCode(data.code)
        compare(login.phoneAreaCodeForLogin, data.code)
        typeInto(fieldOf(login, "inputPhoneNum"), data.number)
        if (data.password !== "")
            typeInto(fieldOf(login, "inputPassword"), data.password)
        clickButton(login, "loginRec")
        compare(errorOf(login), data.error)
        compare(bench.calls("vornWebClient.checkPhoneForLoginRequestThread").length, data.error === "" ? 1 : 0)
        if (data.error === "")
            compare(bench.args("vornWebClient.checkPhoneForLoginRequestThread"), [data.code, data.number])
    }

    function test_sign_in_by_email_fills_the_main_window() {
        const host = createHost()
        bench.secret("pass-1-word")
        const login = signInByEmail(host, "ada@example.com", "pass-1-word")
        compare(bench.args("vornWebClient.checkEmailForLoginRequestThread"), ["ada@example.com"])
        verify(fieldOf(login, "loginRec").waiting)
        keyClick(Qt.Key_Return)
        compare(bench.count("vornWebClient.checkEmailForLoginRequestThread"), 1, "Enter waits for the answer")
        vornWebClient.userEmailIsRegisteredForLogin()
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["ada@example.com", "pass-1-word"])
        vornWebClient.userLoginUserName("<b>ada</b>")
        vornWebClient.userLoginEmail("ada@example.com")
        vornWebClient.userLoginCountryAreaCode("86")
        vornWebClient.userLoginMobileNumber("13800000001")
        compare(bench.args("vornWebClient.getUserAccountImgRequestThread"), ["ada@example.com"])
        vornWebClient.userLoginSuccess()
        tryCompare(login, "visible", false)
        verify(host.main.userLoginSuccess)
        compare([host.main.loginUserName, host.main.loginEmail, host.main.loginCountryAreaCode,
                 host.main.loginMobileNumber], ["<b>ada</b>", "ada@example.com", "86", "13800000001"])
        const greeting = findChild(host, "accountText")
        compare([greeting.text, greeting.textFormat], ["<b>ada</b>", Text.PlainText], "the name as plain text")
        bench.answer("vornWebClient.findImageFile", "vornUserAccountImg.png")
        verify(bench.makePicture(installationFolder() + "/function/Image/vornUserAccountImg.png", 8, 8, "#1E95D4"))
        vornWebClient.userLoginGetAccountImgStatus("ada@example.com", true)
        verify(host.main.loginAccountImgFlag)
        compare(host.main.loginAccountImgPath, "file://" + installationFolder() + "/function/Image/vornUserAccountImg.png")
    }

    function test_answers_make_the_button_usable_data() {
        return [
            { tag: "not registered", answer: () => vornWebClient.userEmailNotRegisteredForLogin(),
              error: "This email address has not been registered yet." },
            { tag: "check failed", answer: () => vornWebClient.userEmailOrPhoneCheckFailedForLogin(),
              error: "Failed to sign in. Please try again." },
            { tag: "wrong password", registered: true, answer: () => vornWebClient.userLoginPasswordError(),
              error: "Incorrect account or password." },
            { tag: "sign-in failed", registered: true, answer: () => vornWebClient.userLoginFailed(),
              error: "Failed to sign in. Please try again." },
        ]
    }

    function test_answers_make_the_button_usable(data) {
        const host = createHost()
        const login = signInByEmail(host, "ada@example.com", "pw-1")
        if (data.registered)
            vornWebClient.userEmailIsRegisteredForLogin()
        data.answer()
        compare(errorOf(login), data.error)
        verify(!fieldOf(login, "loginRec").waiting)
        verify(login.opened)
        clickButton(login, "loginRec")
        compare(bench.count("vornWebClient.checkEmailForLoginRequestThread"), 2, "usable again")
    }

    function test_late_existence_answer_signs_nobody_in() {
        const host = createHost()
        const login = signInByEmail(host, "ada@example.com", "pw-1")
        login.close()
        tryCompare(login, "visible", false)
        vornWebClient.userEmailIsRegisteredForLogin()
        vornWebClient.userPhoneIsRegisteredForLogin()
        compare(bench.calls("vornWebClient.user"), [])
        const again = openLogin(host, 1)
        verify(!fieldOf(again, "loginRec").waiting, "opening makes the button usable")
    }

    function test_locked_account() {
        const host = createHost()
        const login = signInByEmail(host, "ada@example.com", "pw-1")
        vornWebClient.userEmailIsRegisteredForLogin()
        vornWebClient.userLoginAccountLocked()
        verify(!fieldOf(login, "loginRec").visible)
        verify(fieldOf(login, "maxTryRec").visible)
        shoot(host, "LoginPopup-locked-english", 0)
        login.close()
        tryCompare(login, "visible", false)
        openLogin(host, 1)
        verify(fieldOf(login, "loginRec").visible)
        verify(!fieldOf(login, "maxTryRec").visible)
    }

    function test_links() {
        const host = createHost()
        let login = openLogin(host, 1)
        mouseClick(fieldOf(login, "forgetPassRec"), fieldOf(login, "forgetPassRec").width - 20, 9)
        tryCompare(popup(host, "findPasswordPopup"), "opened", true)
        tryCompare(login, "visible", false)
        popup(host, "findPasswordPopup").close()
        login = openLogin(host, 1)
        mouseClick(fieldOf(login, "registerRec"))
        tryCompare(popup(host, "registerPopup"), "opened", true)
        tryCompare(login, "visible", false)
    }

    function test_forgot_link_width_data() {
        return [
            { tag: "English", lang: "English", width: 116 },
            { tag: "Chinese", lang: "Chinese", width: 70 },
            { tag: "Japanese", lang: "Japanese", width: 145 },
            { tag: "Korean", lang: "Korean", width: 150 },
        ]
    }

    function test_forgot_link_width(data) {
        const host = createHost()
        bench.useLanguage(data.lang)
        const login = openLogin(host, 1)
        compare(fieldOf(login, "forgetPassRec").width, data.width)
    }

    function test_gallery_data() {
        return [ { tag: "english", lang: "English" }, { tag: "chinese", lang: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.lang)
        const host = createHost()
        let login = openLogin(host, 1)
        typeInto(fieldOf(login, "inputAccoount"), "ada@example.com")
        clickButton(login, "loginRec")
        shoot(host, "LoginPopup-email-" + data.tag, 0)
        login.close()
        login = openLogin(host, 2)
        login.setDefaultAreaCode()
        fieldOf(login, "areaCodeRec").setAreaCode("+86")
        typeInto(fieldOf(login, "inputPhoneNum"), "13812345678")
        shoot(host, "LoginPopup-phone-" + data.tag, 0)
    }
}
