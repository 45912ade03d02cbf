import QtQuick
import QtTest

RegisterCase {
    id: testCase
    name: "CustomRegisterSetPassPopup"

    property var popup: null
    property var password: null
    property var confirmation: null
    property var errorLine: null
    property var button: null

    function ready() {
        host.userEmail = "a@b.c"
        host.userAccountName = "vorn"
        popup = host.setPasswrdPpup
        openPopup(popup)
        password = find(popup.contentItem, "passRec").field
        confirmation = find(popup.contentItem, "confirmPassRec").field
        errorLine = find(popup.contentItem, "errorPassRec")
        button = find(popup.contentItem, "sendPassRec")
    }

    function enter(first, second) {
        password.text = first
        confirmation.text = second
        mouseClick(button)
    }

    function test_password_rules_data() {
        return [
            { tag: "7 characters", first: "abc1234", error: "passwordFormat" },
            { tag: "8 characters", first: "abcd1234", error: "" },
            { tag: "16 characters", first: "abcdefgh12345678", error: "" },
            { tag: "17 characters", first: "abcdefgh123456789", error: "passwordFormat" },
            { tag: "letters only", first: "abcdefghij", error: "passwordFormat" },
            { tag: "digits only", first: "1234567890", error: "passwordFormat" },
            { tag: "symbols beside", first: "a1!~a1!~", error: "" },
            { tag: "empty", first: "", error: "passwordFilled" },
            { tag: "empty confirmation", first: "abcd1234", second: "", error: "passwordFilled" },
            { tag: "mismatch before rule", first: "abc", second: "abd", error: "passwordInconsistent" },
        ]
    }

    function test_password_rules(data) {
        bench.secret(data.first || "none-typed")
        enter(data.first, data.second === undefined ? data.first : data.second)
        compare(errorOf(errorLine), data.error === "" ? "" : langSetting[data.error])
        compare(bench.count("vornWebClient.addUserRequestThread"), data.error === "" ? 1 : 0)
    }

    // The error line follows the user interface's font rule, as every text
    // of the pop-up does.
    function test_the_error_line_takes_the_font_rule_data() {
        return [ { tag: "English", language: "English", family: "Microsoft YaHei" },
                 { tag: "Korean", language: "Korean", family: "Malgun Gothic" } ]
    }

    function test_the_error_line_takes_the_font_rule(data) {
        bench.useLanguage(data.language)
        enter("abc", "abd")
        compare(find(errorLine, "errorText").font.family, data.family)
    }

    function test_only_printable_ascii_stays() {
        typeInto(password, "ab 1")
        compare(password.text, "ab1")
        password.text = "pa ss\twö rd1"
        compare(password.text, "passwrd1", "a pasted text loses its blanks")
        compare(password.cursorPosition, password.text.length)
        keyClick(Qt.Key_Return)
        verify(confirmation.activeFocus)
    }

    function test_one_eye_shows_both() {
        compare(password.echoMode, TextInput.Password)
        mouseClick(findChild(find(popup.contentItem, "confirmPassRec"), "eye"))
        compare(password.echoMode, TextInput.Normal)
        compare(confirmation.echoMode, TextInput.Normal)
        popup.close()
        openPopup(popup)
        compare(popup.passwordVisible, true, "kept over closing")
    }

    function test_creation_is_sent_once_and_signs_in() {
        bench.secret("abcd1234")
        host.userAreaCode = "+86"
        host.userPhone = "13812345678"
        host.userRegisterImgPath = "file:///tmp/my%20picture.png"
        typeInto(password, "abcd1234")
        typeInto(confirmation, "abcd1234")
        keyClick(Qt.Key_Return)
        compare(button.color, Qt.color("#B1B1B1"))
        keyClick(Qt.Key_Return)
        mouseClick(button)
        compare(bench.count("vornWebClient.addUserRequestThread"), 1, "ignored until the answer")
        compare(bench.args("vornWebClient.addUserRequestThread"),
                ["a@b.c", "+86", "13812345678", "abcd1234", "vorn", "/tmp/my picture.png"])
        vornWebClient.userRegisterSuccess()
        compare(popup.pageState, 2)
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["a@b.c", "abcd1234"])
        verify(!find(popup.contentItem, "passRec").visible)
        shoot(testCase, "CustomRegisterSetPassPopup-created", 0)
        mouseClick(button)
        tryCompare(popup, "visible", false)
        compare(popup.pageState, 1)
    }

    function test_refused_creation_can_be_sent_again() {
        bench.secret("abcd1234")
        enter("abcd1234", "abcd1234")
        compare(bench.args("vornWebClient.addUserRequestThread")[5], "", "no picture chosen")
        vornWebClient.userRegisterFailed()
        compare(errorOf(errorLine), langSetting.registerFail)
        compare(button.color, Qt.color("#1E95D4"))
        shoot(testCase, "CustomRegisterSetPassPopup-failed", 0)
        mouseClick(button)
        compare(bench.count("vornWebClient.addUserRequestThread"), 2)
    }

    // The registration values move on before the answer (another
    // registration has started): the sign-in is the created account's.
    function test_success_signs_in_the_account_sent() {
        bench.secret("abcd1234")
        enter("abcd1234", "abcd1234")
        host.userEmail = "next@example.com"
        vornWebClient.userRegisterSuccess()
        compare(bench.args("vornWebClient.userLoginRequestThread"), ["a@b.c", "abcd1234"])
        vornWebClient.userRegisterSuccess()
        compare(bench.count("vornWebClient.userLoginRequestThread"), 1, "one sign-in per account created")
    }

    function test_late_success_only_signs_in() {
        bench.secret("abcd1234")
        enter("abcd1234", "abcd1234")
        popup.close()
        tryCompare(popup, "visible", false)
        vornWebClient.userRegisterSuccess()
        compare(bench.count("vornWebClient.userLoginRequestThread"), 1)
        openPopup(popup)
        compare(popup.pageState, 1)
        compare(password.text, "")
        compare(errorOf(errorLine), "")
    }
}
