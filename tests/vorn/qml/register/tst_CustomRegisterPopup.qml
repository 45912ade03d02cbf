import QtQuick
import QtTest
import "qrc:/Vorn/component/emailRule.js" as EmailRule

RegisterCase {
    id: testCase
    name: "CustomRegisterPopup"

    property var popup: null
    property var nameField: null
    property var emailField: null
    property var errorLine: null
    property var button: null

    function ready() {
        popup = host.registerPopup
        openPopup(popup)
        nameField = find(popup.contentItem, "inputAccoount")
        emailField = find(popup.contentItem, "inputEmailText")
        errorLine = find(popup.contentItem, "registerErrorRec")
        button = find(popup.contentItem, "registerRec")
    }

    function fill(name, address) {
        typeInto(nameField, name)
        typeInto(emailField, address)
    }

    function test_email_rule_data() {
        return [
            { tag: "shortest", address: "a@b.c", valid: true },
            { tag: "no dot after @", address: "a@bc", valid: false },
            { tag: "dot right after @", address: "a@.c", valid: false },
            { tag: "repeated dots", address: "a..b@c..d.e", valid: true },
            { tag: "leading dot", address: ".a@b.c", valid: true },
            { tag: "two @", address: "a@b@c.d", valid: false },
            { tag: "nothing before @", address: "@b.c", valid: false },
        ]
    }

    function test_email_rule(data) {
        compare(EmailRule.isValidAddress(data.address), data.valid)
        fill("vorn", data.address)
        mouseClick(button)
        compare(errorOf(errorLine), data.valid ? "" : langSetting.emailFormatError)
        compare(bench.count("vornWebClient.checkEmailRequestThread"), data.valid ? 1 : 0)
    }

    function test_empty_field_data() {
        return [
            { tag: "no name", name: "", address: "a@b.c" },
            { tag: "no address", name: "vorn", address: "" },
        ]
    }

    function test_empty_field(data) {
        fill(data.name, data.address)
        mouseClick(button)
        compare(errorOf(errorLine), langSetting.usernameorEmailNotNone)
        compare(bench.count("vornWebClient.checkEmailRequestThread"), 0)
    }

    function test_limits_and_key_filters() {
        typeInto(nameField, "abcdefghij0123456789" + "x _")
        compare(nameField.text, "abcdefghij0123456789")
        compare(errorOf(errorLine), "", "the name field refuses silently")
        typeInto(emailField, "a_")
        compare(emailField.text, "a")
        compare(errorOf(errorLine), langSetting.emailFormat)
        keyClick(Qt.Key_Space)
        keyClick("-")
        compare(emailField.text, "a")
        keyClick("b")
        compare(errorOf(errorLine), "", "an accepted character hides the message")
        typeInto(emailField, "@cdefghijklmnopqrstuvwxyz.com" + "zz")
        compare(emailField.text.length, 30)
    }

    function test_return_moves_on_and_sends() {
        typeInto(nameField, "vorn")
        keyClick(Qt.Key_Return)
        verify(emailField.activeFocus)
        typeInto(emailField, "a@b.c")
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.checkEmailRequestThread"), ["a@b.c"])
        keyClick(Qt.Key_Enter)
        mouseClick(button)
        compare(bench.count("vornWebClient.checkEmailRequestThread"), 1, "one check at a time")
        compare(button.color, Qt.color("#B1B1B1"))
    }

    function test_registered_address_keeps_the_fields() {
        fill("vorn", "a@b.c")
        mouseClick(button)
        vornWebClient.userEmailIsRegisteredForRegister()
        compare(errorOf(errorLine), langSetting.emailRegistered)
        compare(button.color, Qt.color("#1E95D4"))
        typeInto(emailField, "d")
        compare(errorOf(errorLine), langSetting.emailRegistered, "only the character message goes")
        mouseClick(button)
        compare(bench.count("vornWebClient.checkEmailRequestThread"), 2)
    }

    function test_free_address_opens_step_two() {
        popup.customImg = true
        fill("vorn", "a@b.c")
        mouseClick(button)
        shoot(testCase, "CustomRegisterPopup-checking", 0)
        vornWebClient.userEmailNotRegisteredForRegister()
        compare(host.userEmail, "a@b.c")
        compare(host.userAccountName, "vorn")
        compare(bench.args("vornWebClient.sendVerifyCodeEmailRequestThread"), ["a@b.c", 1])
        tryCompare(popup, "visible", false)
        verify(host.registerVerficationCodePopup.visible)
        openPopup(popup)
        compare(nameField.text, "")
        compare(emailField.text, "")
        compare(popup.checking, false)
    }

    function test_check_without_answer_gives_the_button_back() {
        popup.checkTimeout.interval = 50
        fill("vorn", "a@b.c")
        mouseClick(button)
        verify(!button.mouseArea.enabled)
        tryCompare(button.mouseArea, "enabled", true)
        compare(button.color, Qt.color("#1E95D4"))
        mouseClick(button)
        popup.close()
        openPopup(popup)
        verify(button.mouseArea.enabled, "every opening gives it back")
    }

    function test_answers_while_closed_do_nothing() {
        fill("vorn", "a@b.c")
        mouseClick(button)
        popup.close()
        tryCompare(popup, "visible", false)
        vornWebClient.userEmailNotRegisteredForRegister()
        vornWebClient.userEmailIsRegisteredForRegister()
        compare(host.userEmail, "")
        compare(bench.count("vornWebClient.sendVerifyCodeEmailRequestThread"), 0)
        verify(!host.registerVerficationCodePopup.visible)
        openPopup(popup)
        compare(errorOf(errorLine), "")
    }

    function test_picture_choice_lasts_until_the_next_opening() {
        host.userRegisterImgFlag = true
        host.userRegisterImgPath = "qrc:/Vorn/Resources/icom.png"
        popup.close()
        openPopup(popup)
        compare(host.userRegisterImgFlag, false)
        compare(host.userRegisterImgPath, "")
        compare(String(find(popup.contentItem, "accountCircle").source), host.accountImg)
        shoot(testCase, "CustomRegisterPopup", 0)
    }
}
