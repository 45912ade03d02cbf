import QtQuick
import QtTest

RegisterCase {
    id: testCase
    name: "CustomRegisterVerifyCodePopup"

    property var popup: null
    property var boxes: null
    property var codeError: null
    property var phoneError: null
    property var send: null

    function ready() {
        host.userEmail = "a@b.c"
        host.userAccountName = "vorn"
        popup = host.registerVerficationCodePopup
        openPopup(popup)
        boxes = find(popup.contentItem, "verifyRec")
        codeError = find(popup.contentItem, "verifyErrorRec")
        phoneError = find(popup.contentItem, "phoneErrorRec")
        send = find(popup.contentItem, "sendRec")
    }

    function focusedBox() {
        return boxes.fields.findIndex(field => field.activeFocus) + 1
    }

    function phoneCheckOf(number, nth) {
        return checkOf("vornWebClient.checkPhoneRequestThread", number, nth)
    }

    function toPhonePage() {
        typeInto(boxes.verify1, "1234")
        mouseClick(send)
        vornWebClient.userEmailVerifyCodeCorrectForRegister()
        compare(popup.pageState, 2)
    }

    function enterPhone(code, number) {
        find(popup.contentItem, "areaCodeRec").setAreaCode(code)
        typeInto(find(popup.contentItem, "inputPhoneNum"), number)
        mouseClick(send)
    }

    function test_code_boxes_move_the_focus() {
        compare(focusedBox(), 1, "opening focuses box 1")
        const order = []
        for (const digit of "4271") {
            keyClick(digit)
            order.push(focusedBox())
        }
        compare(order, [2, 3, 4, 4])
        compare(boxes.code, "4271")
        keyClick("9")
        compare(boxes.verify4.text, "1", "one character a box")
        keyClick("a")
        const back = []
        for (let i = 0; i < 4; ++i) {
            keyClick(Qt.Key_Backspace)
            back.push(focusedBox())
        }
        compare(back, [3, 2, 1, 1])
        compare(boxes.code, "")
    }

    function test_enter_in_the_last_box() {
        typeInto(boxes.verify1, "12")
        boxes.verify4.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(bench.count("vornWebClient.checkEmailVerificationCodeRequestThread"), 0)
        boxes.verify3.forceActiveFocus()
        keyClick("3")
        keyClick("4")
        keyClick(Qt.Key_Enter)
        compare(bench.args("vornWebClient.checkEmailVerificationCodeRequestThread"), ["a@b.c", "1234"])
    }

    function test_missing_digit_sends_nothing() {
        typeInto(boxes.verify1, "123")
        mouseClick(send)
        compare(errorOf(codeError), langSetting.verifyCodeFilled)
        compare(send.color, Qt.color("#1E95D4"))
        compare(bench.count("vornWebClient.checkEmailVerificationCodeRequestThread"), 0)
    }

    function test_wrong_email_code_empties_and_refocuses() {
        typeInto(boxes.verify1, "1234")
        mouseClick(send)
        compare(send.color, Qt.color("#B1B1B1"))
        vornWebClient.userEmailVerifyCodeErrorForRegister()
        compare(errorOf(codeError), langSetting.verifyCodeError)
        compare(boxes.code, "")
        compare(focusedBox(), 1)
        compare(popup.pageState, 1)
        shoot(testCase, "CustomRegisterVerifyCodePopup-wrong-code", 0)
    }

    function test_phone_checks_data() {
        return [
            { tag: "no area code", code: "", number: "13812345678", error: "countryAreaCodeFilled" },
            { tag: "no row for the code", code: "999", number: "13812345678", error: "countryAreaCodeFilled" },
            { tag: "empty number", code: "86", number: "", error: "phoneNumberFilled" },
            { tag: "ten digits for 86", code: "86", number: "1381234567", error: "phoneNumberFilled" },
            { tag: "one digit repeated", code: "86", number: "11111111111", error: "phoneNumberFilled" },
            { tag: "86 valid", code: "86", number: "13812345678", error: "" },
            { tag: "code without a rule", code: "49", number: "123", error: "" },
        ]
    }

    function test_phone_checks(data) {
        toPhonePage()
        enterPhone(data.code, data.number)
        compare(errorOf(phoneError), data.error === "" ? "" : langSetting[data.error])
        compare(bench.count("vornWebClient.checkPhoneRequestThread"), data.error === "" ? 1 : 0)
    }

    function test_registered_phone_stays() {
        toPhonePage()
        enterPhone("86", "13812345678")
        compare(bench.args("vornWebClient.checkPhoneRequestThread").slice(0, 2), ["+86", "13812345678"])
        vornWebClient.userPhoneIsRegisteredForRegister(phoneCheckOf("13812345678"))
        compare(errorOf(phoneError), langSetting.phoneNumberRegistered)
        compare(popup.pageState, 2)
    }

    function retypePhone(number) {
        const field = find(popup.contentItem, "inputPhoneNum")
        field.text = ""
        typeInto(field, number)
    }

    // Each number check is answered once, a failure too, with its serial: only the answer to the check in force counts,
    // none once the pop-up closed, and the SMS code goes to the number
    // checked, whatever the field holds when the answer comes.
    function test_only_the_check_in_force_is_answered_data() {
        return [
            { tag: "a failed check gives the buttons back", step: "failed" },
            { tag: "a failed check, then another number", step: "failed", retype: true, answered: "13912345678",
              sms: "13912345678" },
            { tag: "the answer to a number corrected away", retype: true, answered: "13812345678" },
            { tag: "a registered answer to a number corrected away", retype: true, answered: "13812345678",
              registered: true },
            { tag: "the field changed after the check", step: "edit", answered: "13812345678",
              sms: "13812345678" },
            { tag: "after closing", step: "close", answered: "13812345678" },
        ]
    }

    function test_only_the_check_in_force_is_answered(data) {
        const skip = find(popup.contentItem, "backRec")
        toPhonePage()
        enterPhone("86", "13812345678")
        if (data.step === "failed") {
            vornWebClient.userPhoneCheckFailedForRegister(phoneCheckOf("13812345678"))
            compare([send.color, skip.color], [Qt.color("#1E95D4"), Qt.color("transparent")])
            compare(popup.pageState, 2)
        } else if (data.step === "edit") {
            retypePhone("13912345678")
        } else if (data.step === "close") {
            popup.close()
            tryCompare(popup, "visible", false)
            openPopup(popup)
            toPhonePage()
        }
        if (data.retype) {
            retypePhone("13912345678")
            mouseClick(send)
        }
        if (data.answered === undefined) {
            shoot(testCase, "CustomRegisterVerifyCodePopup-check-failed", 0)
            return
        }
        if (data.registered)
            vornWebClient.userPhoneIsRegisteredForRegister(phoneCheckOf(data.answered))
        else
            vornWebClient.userPhoneNotRegisteredForRegister(phoneCheckOf(data.answered))
        if (data.sms === undefined) {
            compare(bench.count("vornWebClient.sendVerifyCodePhoneRequestThread"), 0)
            compare([popup.pageState, errorOf(phoneError)], [2, ""])
            return
        }
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"), ["a@b.c", "+86", data.sms, 1])
        compare(popup.pageState, 3)
        typeInto(boxes.verify1, "5678")
        mouseClick(send)
        compare(bench.args("vornWebClient.checkPhoneVerificationCodeRequestThread"), ["a@b.c", "+86", data.sms, "5678"])
        vornWebClient.userPhoneVerifyCodeCorrectForRegister()
        compare([host.userAreaCode, host.userPhone], ["+86", data.sms])
    }

    // Continue twice with the same number: the first check's failure, which
    // comes first, leaves the second one in force, and its answer acts.
    function test_a_check_answered_after_a_twin_failed() {
        toPhonePage()
        enterPhone("86", "13812345678")
        mouseClick(send)
        vornWebClient.userPhoneCheckFailedForRegister(phoneCheckOf("13812345678", 0))
        vornWebClient.userPhoneNotRegisteredForRegister(phoneCheckOf("13812345678", 1))
        compare(popup.pageState, 3)
    }

    function test_phone_flow_to_step_three() {
        toPhonePage()
        enterPhone("86", "13812345678")
        vornWebClient.userPhoneNotRegisteredForRegister(phoneCheckOf("13812345678"))
        compare(popup.pageState, 3)
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"), ["a@b.c", "+86", "13812345678", 1])
        typeInto(boxes.verify1, "5678")
        mouseClick(send)
        compare(bench.args("vornWebClient.checkPhoneVerificationCodeRequestThread"),
                ["a@b.c", "+86", "13812345678", "5678"])
        vornWebClient.userPhoneVerifyCodeErrorForRegister()
        compare(errorOf(codeError), langSetting.verifyCodeError)
        compare(boxes.code, "5678", "a wrong SMS code keeps the digits")
        vornWebClient.userPhoneVerifyCodeCorrectForRegister()
        compare(host.userAreaCode, "+86")
        compare(host.userPhone, "13812345678")
        tryCompare(popup, "visible", false)
        verify(host.setPasswrdPpup.visible)
        compare(host.selectedAreaCode, "")
    }

    function test_skip_goes_on_without_a_phone() {
        toPhonePage()
        find(popup.contentItem, "areaCodeRec").setAreaCode("86")
        typeInto(find(popup.contentItem, "inputPhoneNum"), "13812345678")
        shoot(testCase, "CustomRegisterVerifyCodePopup-phone", 0)
        mouseClick(find(popup.contentItem, "backRec"))
        compare([host.userPhone, host.userAreaCode, host.selectedAreaCode], ["", "", ""])
        verify(host.setPasswrdPpup.visible)
        openPopup(popup)
        compare(popup.pageState, 1)
        compare(find(popup.contentItem, "inputPhoneNum").text, "")
        compare(find(popup.contentItem, "contentText").text, "+")
    }

    function test_chinese_interface_presets_plus_86() {
        bench.useLanguage("Chinese")
        host.fillPhoneCodes()
        toPhonePage()
        compare(host.selectedAreaCode, "+86")
        compare(find(popup.contentItem, "contentText").text, "+86")
        shoot(testCase, "CustomRegisterVerifyCodePopup-phone-chinese", 0)
    }

    function test_count_down_with_a_short_interval() {
        const link = find(popup.contentItem, "reSendRec")
        const label = find(link, "repeatText")
        compare(label.text, langSetting.resend)
        compare(label.color, Qt.color("#1E95D4"))
        popup.countdownTimer.interval = 20
        mouseClick(label)
        compare(bench.args("vornWebClient.sendVerifyCodeEmailRequestThread"), ["a@b.c", 1])
        compare(label.text, langSetting.resendAfterSeconds.arg(60))
        compare(label.color, Qt.color("#7E7E7E"))
        mouseClick(label)
        compare(bench.count("vornWebClient.sendVerifyCodeEmailRequestThread"), 1, "no clicks while counting")
        const seen = []
        const watch = () => seen.push(popup.countdownTimer.remainingSeconds)
        popup.countdownTimer.triggered.connect(watch)
        toPhonePage()
        tryCompare(label, "text", langSetting.resend, 5000)
        popup.countdownTimer.triggered.disconnect(watch)
        compare(seen[seen.length - 1], 60, "the 61st tick ends the count")
        verify(seen.indexOf(0) >= 0)
        compare(popup.countdownTimer.running, false)
    }

    function test_count_down_goes_on_over_the_pages_and_ends_with_closing() {
        mouseClick(find(popup.contentItem, "repeatText"))
        toPhonePage()
        enterPhone("86", "13812345678")
        vornWebClient.userPhoneNotRegisteredForRegister(phoneCheckOf("13812345678"))
        verify(popup.countdownTimer.running)
        popup.close()
        tryCompare(popup, "visible", false)
        compare(popup.countdownTimer.running, false)
        compare(popup.countdownTimer.remainingSeconds, 60)
    }

    function test_late_answers_while_closed_do_nothing() {
        typeInto(boxes.verify1, "1234")
        mouseClick(send)
        popup.close()
        tryCompare(popup, "visible", false)
        vornWebClient.userEmailVerifyCodeCorrectForRegister()
        vornWebClient.userPhoneVerifyCodeCorrectForRegister()
        openPopup(popup)
        compare(popup.pageState, 1)
        verify(!host.setPasswrdPpup.visible)
        shoot(testCase, "CustomRegisterVerifyCodePopup", 0)
    }
}
