import QtQuick
import QtTest

SignInCase {
    id: testCase
    name: "FindPasswordChain"

    function openFind(host) {
        const login = openLogin(host, 1)
        mouseClick(fieldOf(login, "forgetPassRec"), fieldOf(login, "forgetPassRec").width - 20, 9)
        const find = popup(host, "findPasswordPopup")
        tryCompare(find, "opened", true)
        return find
    }

    function typeCode(codes, code) {
        mouseClick(fieldOf(codes, "verifyRec").verify1)
        for (const digit of code)
            keyClick(digit)
    }

    function setPasswords(reset, first, second) {
        typeInto(fieldOf(reset, "newPassText"), first)
        typeInto(fieldOf(reset, "confirmPassText"), second)
    }

    function test_chain_data() {
        return [
            { tag: "by e-mail", method: 1 },
            { tag: "by SMS", method: 2 },
        ]
    }

    // From "Forgot Password" to "Complete" and back to the sign-in pop-up.
    function test_chain(data) {
        bench.secret("New-pass-77")
        bench.secret("0427")
        const host = createHost()
        host.main.loginEmail = "someone-else@example.com"
        const find = openFind(host)
        if (data.method === 2)
            mouseClick(fieldOf(find, "phoneChoice"), 47, 20)
        compare(find.findMethod, data.method)
        shoot(host, "FindPassword-methods-english", 0)
        clickButton(find, "continueRec")
        compare(find.pageState, 2)
        compare(bench.calls("vornWebClient.check"), [], "page 1 checks nothing")
        if (data.method === 1) {
            typeInto(fieldOf(find, "inputEmail"), "ada@example.com")
        } else {
            fieldOf(find, "areaCodeRec").setAreaCode("+86")
            typeInto(fieldOf(find, "inputPhoneNum"), "13800000001")
        }
        shoot(host, "FindPassword-input-" + (data.method === 1 ? "email" : "sms") + "-english", 0)
        clickButton(find, "continueRec")
        if (data.method === 1)
            compare(bench.args("vornWebClient.checkEmailForFindPasswordRequestThread"), ["ada@example.com"])
        else
            compare(bench.args("vornWebClient.checkPhoneForFindPasswordRequestThread"), ["+86", "13800000001"])
        keyClick(Qt.Key_Return)
        compare(bench.calls("vornWebClient.check").length, 1, "Enter waits for the answer")

        vornWebClient.userEmailOrPhoneIsRegisteredForFindPass()
        tryCompare(find, "visible", false)
        const codes = popup(host, "loginVerficationCodePopup")
        tryCompare(codes, "opened", true)
        if (data.method === 1)
            compare(bench.args("vornWebClient.sendVerifyCodeEmailRequestThread"), ["ada@example.com", 2])
        else
            compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"), ["", "+86", "13800000001", 2],
                    "the e-mail of the field, as the resend and the check carry it")
        compare([codes.sendMethod, codes.emailNum, codes.areaCodeNum, codes.phoneNum],
                data.method === 1 ? [1, "ada@example.com", "", ""] : [2, "", "+86", "13800000001"])

        typeCode(codes, "0427")
        shoot(host, "VerifyCode-english", 0)
        clickButton(codes, "continueRec")
        if (data.method === 1)
            compare(bench.args("vornWebClient.checkEmailVerificationCodeForFindPasswordRequestThread"),
                    ["ada@example.com", "0427"])
        else
            compare(bench.args("vornWebClient.checkPhoneVerificationCodeForFindPasswordRequestThread"),
                    ["", "+86", "13800000001", "0427"])
        const checks = () => bench.calls("vornWebClient.check").length
        keyClick(Qt.Key_Return)
        compare(checks(), 3, "Enter in box 4 is a click on Continue, also while a check runs")
        clickButton(codes, "continueRec")
        compare(checks(), 4, "a click sends a further check")
        vornWebClient.userEmailOrPhoneVerifyCodeErrorForFindPass()
        compare(errorShown(codes, "verifyErrorRec"), "Enter a valid verification code")
        compare(fieldOf(codes, "continueRec").color, Qt.color("#1E95D4"), "an answer gives Continue its colour back")
        vornWebClient.userEmailOrPhoneVerifyCodeErrorForFindPass()
        vornWebClient.userEmailOrPhoneVerifyCodeCorrectForFindPass()
        tryCompare(codes, "visible", false)
        const reset = popup(host, "resetPasswordPopup")
        tryCompare(reset, "opened", true)

        setPasswords(reset, "New-pass-77", "New-pass-77")
        shoot(host, "ResetPassword-english", 0)
        clickButton(reset, "resetPassRec")
        if (data.method === 1)
            compare(bench.args("vornWebClient.recoverTerminalUserPasswordRequestThread"), ["ada@example.com", "New-pass-77"])
        else
            compare(bench.args("vornWebClient.recoverTerminalUserPasswordPhoneRequestThread"),
                    ["+86", "13800000001", "New-pass-77"])
        keyClick(Qt.Key_Return)
        compare(bench.calls("vornWebClient.recover").length, 1, "Enter waits for the answer")
        vornWebClient.userFindPassSuccess()
        compare(reset.pageState, 2)
        compare(fieldOf(reset, "resetPassRec").text, "Complete")
        shoot(host, "ResetPassword-complete-english", 0)
        clickButton(reset, "resetPassRec")
        tryCompare(reset, "visible", false)
        const login = popup(host, "loginPopup")
        tryCompare(login, "opened", true)
        compare(login.loginMethod, 1)
        compare(fieldOf(login, "inputAccoount").text, "")
    }

    function test_reset_without_an_accepted_code_is_refused() {
        const host = createHost()
        const reset = popup(host, "resetPasswordPopup")
        reset.open()
        tryCompare(reset, "opened", true)
        setPasswords(reset, "New-pass-77", "New-pass-77")
        clickButton(reset, "resetPassRec")
        compare(bench.calls("vornWebClient.recover"), [])
        compare(errorShown(reset, "errorPassRec"), "Password reset failed. Please retry.")
    }

    function test_reset_for_another_identity_is_refused() {
        const host = createHost()
        const codes = popup(host, "loginVerficationCodePopup")
        codes.emailNum = "ada@example.com"
        codes.open()
        tryCompare(codes, "opened", true)
        typeCode(codes, "1234")
        clickButton(codes, "continueRec")
        vornWebClient.userEmailOrPhoneVerifyCodeCorrectForFindPass()
        const reset = popup(host, "resetPasswordPopup")
        tryCompare(reset, "opened", true)
        codes.emailNum = "bob@example.com"
        setPasswords(reset, "New-pass-77", "New-pass-77")
        clickButton(reset, "resetPassRec")
        compare(bench.calls("vornWebClient.recover"), [])
    }

    function openCodes(host, email) {
        const codes = popup(host, "loginVerficationCodePopup")
        codes.emailNum = email
        codes.open()
        tryCompare(codes, "opened", true)
        return codes
    }

    function checkCode(codes, code) {
        typeCode(codes, code)
        clickButton(codes, "continueRec")
    }

    // A new password after the reset pop-up has opened, if it has.
    function tryReset(host) {
        const reset = popup(host, "resetPasswordPopup")
        if (!reset.opened)
            return
        setPasswords(reset, "New-pass-77", "New-pass-77")
        clickButton(reset, "resetPassRec")
    }

    function test_late_answer_for_an_earlier_account_data() {
        return [
            { tag: "before the new check", newCheck: false },
            { tag: "with the new check in flight", newCheck: true },
        ]
    }

    // A check for Ada's code is out; the user closes and starts again for
    // Bob; Ada's "correct" arrives: it sets no new password for Bob. Bob's
    // own check, sent once nothing else is in flight, does.
    function test_late_answer_for_an_earlier_account(data) {
        const host = createHost()
        let codes = openCodes(host, "ada@example.com")
        checkCode(codes, "1234")
        codes.close()
        tryCompare(codes, "visible", false)
        codes = openCodes(host, "bob@example.com")
        if (data.newCheck)
            checkCode(codes, "5678")
        vornWebClient.userEmailOrPhoneVerifyCodeCorrectForFindPass()
        tryReset(host)
        compare(bench.calls("vornWebClient.recover"), [])
        verify(codes.opened, "Bob's code is still to be checked")
        if (data.newCheck) {
            vornWebClient.userEmailOrPhoneVerifyCodeCorrectForFindPass()
            compare(bench.calls("vornWebClient.recover"), [])
            verify(codes.opened, "whose this answer is is not known either")
        }
        verify(!fieldOf(codes, "continueRec").waiting)
        if (data.newCheck)
            clickButton(codes, "continueRec")
        else
            checkCode(codes, "5678")
        vornWebClient.userEmailOrPhoneVerifyCodeCorrectForFindPass()
        tryCompare(popup(host, "resetPasswordPopup"), "opened", true)
        tryReset(host)
        compare(bench.args("vornWebClient.recoverTerminalUserPasswordRequestThread"), ["bob@example.com", "New-pass-77"])
    }

    function test_code_boxes_take_digits_only_data() {
        return [
            { tag: "plus signs", keys: "++++" },
            { tag: "minus signs", keys: "----" },
            { tag: "letters", keys: "abcd" },
        ]
    }

    function test_code_boxes_take_digits_only(data) {
        const host = createHost()
        const codes = openCodes(host, "ada@example.com")
        checkCode(codes, data.keys)
        compare(fieldOf(codes, "verifyRec").code, "")
        compare(errorShown(codes, "verifyErrorRec"), "Enter a valid verification code.")
        compare(bench.calls("vornWebClient.check"), [])
    }

    function test_password_rules_data() {
        return [
            { tag: "one empty", first: "abc12345", second: "", error: "Enter a valid password." },
            { tag: "different", first: "abc1234", second: "abc12345", error: "These passwords don’t match. Re-enter." },
            { tag: "7 characters", first: "abc1234", second: "abc1234", error: "At least 8 characters with letters and numbers." },
            { tag: "17 characters", first: "abcdefgh123456789", second: "abcdefgh123456789",
              error: "At least 8 characters with letters and numbers." },
            { tag: "letters only", first: "abcdefgh", second: "abcdefgh", error: "At least 8 characters with letters and numbers." },
            { tag: "digits only", first: "12345678", second: "12345678", error: "At least 8 characters with letters and numbers." },
        ]
    }

    function test_password_rules(data) {
        const host = createHost()
        const reset = popup(host, "resetPasswordPopup")
        reset.open()
        tryCompare(reset, "opened", true)
        setPasswords(reset, data.first, data.second)
        clickButton(reset, "resetPassRec")
        compare(errorShown(reset, "errorPassRec"), data.error)
        compare(bench.calls("vornWebClient.recover"), [])
    }

    function test_password_fields_drop_blanks() {
        const host = createHost()
        const reset = popup(host, "resetPasswordPopup")
        reset.open()
        tryCompare(reset, "opened", true)
        const field = fieldOf(reset, "newPassText")
        typeInto(field, "ab c")
        compare(field.text, "abc")
        verify(reset.validatePassword("abcdefg1 "))
        verify(!reset.validatePassword("abcdefg1"))
        verify(!reset.validatePassword("abcdefgh12345678"))
    }

    function test_find_input_checks_data() {
        return [
            { tag: "empty e-mail", method: 1, email: "", error: "Enter a valid email address." },
            { tag: "no dot after @", method: 1, email: "ada@example", error: "Enter a valid email address." },
            { tag: "short good address", method: 1, email: "a@b.c", error: "" },
            { tag: "no area code", method: 2, number: "", error: "Enter a valid country or region code." },
            { tag: "+86, 10 digits", method: 2, code: "+86", number: "1380000000", error: "Enter a valid phone number. " },
        ]
    }

    function test_find_input_checks(data) {
        const host = createHost()
        const find = openFind(host)
        find.findMethod = data.method
        clickButton(find, "continueRec")
        if (data.method === 1) {
            typeInto(fieldOf(find, "inputEmail"), data.email)
        } else {
            if (data.code)
                fieldOf(find, "areaCodeRec").setAreaCode(data.code)
            typeInto(fieldOf(find, "inputPhoneNum"), data.number)
        }
        clickButton(find, "continueRec")
        compare(errorShown(find, "notFoundRec"), data.error)
        compare(bench.calls("vornWebClient.check").length, data.error === "" ? 1 : 0)
    }

    function test_find_answers_data() {
        return [
            { tag: "not registered", answer: () => vornWebClient.userEmailOrPhoneNotRegisteredForFindPass(),
              error: "This email address has not been registered yet." },
            { tag: "check failed", answer: () => vornWebClient.userEmailOrPhoneCheckFailedForFindPass(),
              error: "Password reset failed. Please retry." },
        ]
    }

    function test_find_answers(data) {
        const host = createHost()
        const find = openFind(host)
        clickButton(find, "continueRec")
        typeInto(fieldOf(find, "inputEmail"), "ada@example.com")
        clickButton(find, "continueRec")
        verify(fieldOf(find, "continueRec").waiting)
        data.answer()
        compare(errorShown(find, "notFoundRec"), data.error)
        verify(!fieldOf(find, "continueRec").waiting, "usable again")
        verify(find.opened)
    }

    function test_back_arrow_and_close() {
        const host = createHost()
        const find = openFind(host)
        clickButton(find, "continueRec")
        typeInto(fieldOf(find, "inputEmail"), "ada@example.com")
        mouseClick(fieldOf(find, "backArrow"))
        compare(find.pageState, 1)
        compare(fieldOf(find, "inputEmail").text, "ada@example.com", "the input is kept")
        mouseClick(fieldOf(find, "backArrow"))
        tryCompare(find, "visible", false)
        tryCompare(popup(host, "loginPopup"), "opened", true)
    }

    function test_code_boxes_and_resend() {
        const host = createHost()
        const codes = popup(host, "loginVerficationCodePopup")
        codes.emailNum = "ada@example.com"
        codes.open()
        tryCompare(codes, "opened", true)
        keyClick(Qt.Key_Return)
        clickButton(codes, "continueRec")
        compare(errorShown(codes, "verifyErrorRec"), "Enter a valid verification code.")
        typeCode(codes, "12")
        verify(fieldOf(codes, "verifyRec").verify3.activeFocus)
        keyClick(Qt.Key_Backspace)
        verify(fieldOf(codes, "verifyRec").verify3.activeFocus, "Backspace in an empty box moves nothing")
        fieldOf(codes, "verifyRec").verify2.text = ""
        verify(fieldOf(codes, "verifyRec").verify1.activeFocus, "an emptied box hands the focus back")
        compare(fieldOf(codes, "repeatText").text, "Resend")
        mouseClick(fieldOf(codes, "repeatText"))
        compare(bench.args("vornWebClient.sendVerifyCodeEmailRequestThread"), ["ada@example.com", 2])
        compare(fieldOf(codes, "repeatText").text, "Resend (60s)")
        mouseClick(fieldOf(codes, "repeatText"))
        compare(bench.count("vornWebClient.sendVerifyCodeEmailRequestThread"), 1, "locked during the countdown")
        codes.close()
        tryCompare(codes, "visible", false)
        codes.open()
        tryCompare(codes, "opened", true)
        compare(fieldOf(codes, "repeatText").text, "Resend")
        compare(fieldOf(codes, "verifyRec").verify1.text, "")
    }

    function test_gallery_chinese() {
        bench.useLanguage("Chinese")
        const host = createHost()
        const find = openFind(host)
        shoot(host, "FindPassword-methods-chinese", 0)
        find.findMethod = 2
        clickButton(find, "continueRec")
        shoot(host, "FindPassword-input-sms-chinese", 0)
        find.close()
        const codes = popup(host, "loginVerficationCodePopup")
        codes.open()
        shoot(host, "VerifyCode-chinese", 0)
        codes.close()
        const reset = popup(host, "resetPasswordPopup")
        reset.open()
        shoot(host, "ResetPassword-chinese", 0)
    }
}
