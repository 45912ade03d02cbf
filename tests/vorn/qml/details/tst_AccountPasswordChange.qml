import QtQuick
import QtTest

DetailsCase {
    id: testCase
    name: "AccountPasswordChange"

    property var current: null
    property var password: null
    property var confirmation: null

    function ready() {
        popup = host.detailPop
        openPopup(popup)
        current = part("oldPassText")
        password = part("newPassText")
        confirmation = part("ensurePassText")
        edit()
        mouseClick(part("changePassRec"))
        compare(popup.pageState, 2)
    }

    function fill(values) {
        const fields = [current, password, confirmation]
        for (let i = 0; i < 3; ++i)
            retype(fields[i], values[i])
    }

    function fieldTop(field) {
        return field.mapToItem(null, 0, 0).y
    }

    function test_entering_empties_and_focuses() {
        verify(current.activeFocus)
        compare([fieldTop(password) - fieldTop(current), fieldTop(confirmation) - fieldTop(password)], [80, 51],
                "the rows' places, the third without a label")
        fill(["old1pass", "new1pass", "new1pass"])
        back()
        compare([current.text, password.text, confirmation.text], ["old1pass", "new1pass", ""],
                "back empties the confirmation only")
        mouseClick(part("changePassRec"))
        compare([current.text, password.text, confirmation.text], ["", "", ""])
        compare(part("passerrorRec").visible, false)
        shoot(testCase, "AccountPasswordChange", 0)
    }

    function test_checks_in_order_data() {
        return [
            { tag: "confirmation empty first", values: ["", "short", ""], error: "passwordFilled" },
            { tag: "current empty", values: ["", "new1pass", "new1pass"], error: "passwordFilled" },
            { tag: "mismatch before the rule", values: ["old1pass", "short", "other"], error: "passwordInconsistent" },
            { tag: "mismatch by case", values: ["old1pass", "New1pass", "new1pass"], error: "passwordInconsistent" },
            { tag: "seven characters", values: ["old1pass", "abc1234", "abc1234"], error: "passwordFormat" },
            { tag: "seventeen characters", values: ["old1pass", "abcdefgh123456789", "abcdefgh123456789"],
              error: "passwordFormat" },
            { tag: "letters only", values: ["old1pass", "abcdefgh", "abcdefgh"], error: "passwordFormat" },
            { tag: "digits only", values: ["old1pass", "12345678", "12345678"], error: "passwordFormat" },
            { tag: "same as the current", values: ["new1pass", "new1pass", "new1pass"],
              error: "oldandNewPassDifferent" },
            { tag: "short current goes to the service", values: ["abc", "new1pass", "new1pass"], error: "" },
        ]
    }

    function test_checks_in_order(data) {
        fill(data.values)
        clickExit()
        compare(errorOf(part("passerrorRec")), data.error === "" ? "" : langSetting[data.error])
        if (data.error === "") {
            compare(bench.args("vornWebClient.resetPasswordRequestThread"),
                    ["ada@example.com", data.values[0], data.values[1]])
        } else {
            compare(bench.count("vornWebClient.resetPasswordRequestThread"), 0)
            compare(exitButton().color, Qt.color("#1E95D4"))
        }
    }

    function test_input_filter_and_enter_order() {
        current.forceActiveFocus()
        for (const character of "ab cd")
            keyClick(character)
        current.insert(current.cursorPosition, "é\tf")
        compare(current.text, "abcdf", "a paste keeps its ASCII part")
        compare(current.cursorPosition, 5)
        keyClick(Qt.Key_Return)
        verify(password.activeFocus)
        typeInto(password, "new1pass")
        keyClick(Qt.Key_Enter)
        verify(confirmation.activeFocus)
        typeInto(confirmation, "new1pass")
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.resetPasswordRequestThread"), ["ada@example.com", "abcdf", "new1pass"])
    }

    // Grey marks the wait and blocks nothing: each click and Enter sends the
    // change again, and the first answer gives the colour back.
    function test_a_waiting_change_is_sent_again_on_demand() {
        fill(["old1pass", "new1pass", "new1pass"])
        clickExit()
        compare(exitButton().color, Qt.color("#B1B1B1"))
        clickExit()
        confirmation.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(bench.count("vornWebClient.resetPasswordRequestThread"), 3)
        compare(exitButton().color, Qt.color("#B1B1B1"))
        vornWebClient.userChangeNewPasswordFailed()
        compare(errorOf(part("passerrorRec")), langSetting.retryToResetPassword)
        compare(exitButton().color, Qt.color("#1E95D4"))
        // The twin's answer after the change went through finds the new
        // password in force: the user is signed out all the same.
        vornWebClient.userChangeNewPasswordSuccess()
        vornWebClient.userChangeOldPasswordError()
        compare(host.userLoginSuccess, false)
        tryCompare(popup, "visible", false)
        openPopup(popup)
        compare(errorOf(part("passerrorRec")), "")
    }

    function test_refused_current_password_keeps_the_user_signed_in() {
        fill(["wrong1pass", "new1pass", "new1pass"])
        clickExit()
        vornWebClient.userChangeOldPasswordError()
        compare(errorOf(part("passerrorRec")), langSetting.oldPasswordError)
        compare([popup.pageState, host.userLoginSuccess], [2, true])
        compare([current.text, password.text, confirmation.text], ["wrong1pass", "new1pass", "new1pass"])
        shoot(testCase, "AccountPasswordChange-refused", 0)
    }

    function test_changed_password_signs_out() {
        fill(["old1pass", "new1pass", "new1pass"])
        clickExit()
        vornWebClient.userChangeNewPasswordSuccess()
        compare(host.userLoginSuccess, false)
        tryCompare(popup, "visible", false)
        verify(host.updatePassPopup.visible)
        compare(host.heard, ["signOut"], "the main window's one sign-out")
    }

    function test_closing_empties_the_passwords() {
        fill(["old1pass", "new1pass", "new1pass"])
        closePopup()
        compare([current.text, password.text, confirmation.text], ["", "", ""])
    }

    function test_eyes_keep_their_place() {
        const eyes = ["oldPassRec", "newPassRec", "ensurePassRec"].map(name => find(part(name), "eye"))
        mouseClick(eyes[1])
        compare([current.echoMode, password.echoMode, confirmation.echoMode],
                [TextInput.Password, TextInput.Normal, TextInput.Password])
        closePopup()
        openPopup(popup)
        edit()
        mouseClick(part("changePassRec"))
        compare(password.echoMode, TextInput.Normal)
        compare(eyes[1].source.toString().endsWith("see.svg") && !eyes[1].source.toString().endsWith("unSee.svg"),
                true)
    }
}
