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

    // The check outlives a closing: reopening sends no second check before
    // its answer or its time-out.
    function test_check_without_answer_gives_the_button_back() {
        popup.checkTimeout.interval = 300
        fill("vorn", "a@b.c")
        mouseClick(button)
        verify(!button.mouseArea.enabled)
        popup.close()
        openPopup(popup)
        fill("vorn", "a@b.c")
        keyClick(Qt.Key_Return)
        compare(bench.count("vornWebClient.checkEmailRequestThread"), 1, "the first check is still in force")
        compare(button.color, Qt.color("#B1B1B1"))
        tryCompare(button.mouseArea, "enabled", true)
        compare(button.color, Qt.color("#1E95D4"))
        mouseClick(button)
        compare(bench.count("vornWebClient.checkEmailRequestThread"), 2)
    }

    // An answer is about the address and name it was asked for: it counts
    // only while the fields still show them, else it only ends the check.
    function test_answer_counts_for_the_address_checked_data() {
        return [
            { tag: "reopened, another address typed", close: true, name: "vorn", address: "never@checked.c" },
            { tag: "reopened, the same typed again", close: true, name: "vorn", address: "taken@b.c", counts: true },
            { tag: "address edited meanwhile", name: "vorn", address: "taken@b.cd" },
            { tag: "name edited meanwhile", name: "vornx", address: "taken@b.c" },
            { tag: "nothing changed", name: "vorn", address: "taken@b.c", counts: true },
        ]
    }

    function test_answer_counts_for_the_address_checked(data) {
        fill("vorn", "taken@b.c")
        mouseClick(button)
        if (data.close) {
            popup.close()
            openPopup(popup)
        }
        nameField.text = data.name
        emailField.text = data.address
        vornWebClient.userEmailIsRegisteredForRegister()
        compare(errorOf(errorLine), data.counts ? langSetting.emailRegistered : "")
        verify(button.mouseArea.enabled, "the answer ends the check")
        compare(button.color, Qt.color("#1E95D4"))
        mouseClick(button)
        vornWebClient.userEmailNotRegisteredForRegister()
        compare(bench.count("vornWebClient.checkEmailRequestThread"), 2)
        compare([host.userEmail, host.userAccountName], [data.address, data.name])
        compare(bench.args("vornWebClient.sendVerifyCodeEmailRequestThread"), [data.address, 1])
        tryCompare(host.registerVerficationCodePopup, "opened", true)
    }

    function test_late_free_answer_for_another_address_sends_nothing() {
        fill("vorn", "taken@b.c")
        mouseClick(button)
        popup.close()
        openPopup(popup)
        fill("vorn", "never@checked.c")
        vornWebClient.userEmailNotRegisteredForRegister()
        compare([host.userEmail, host.userAccountName], ["", ""])
        compare(bench.count("vornWebClient.sendVerifyCodeEmailRequestThread"), 0)
        verify(popup.opened)
        verify(!host.registerVerficationCodePopup.visible)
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
