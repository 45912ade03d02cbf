import QtQuick
import QtTest

DetailsCase {
    id: testCase
    name: "AccountPhoneChange"

    function boxes() {
        return find(part("codePage"), "verifyRec")
    }

    function focusedBox() {
        return boxes().fields.findIndex(field => field.activeFocus) + 1
    }

    function changeCheckOf(number, nth) {
        return checkOf("vornWebClient.checkPhoneForResetPhoneRequestThread", number, nth)
    }

    function picker() {
        return find(part("phoneRec"), "areaCodeRec")
    }

    function startChange() {
        edit()
        mouseClick(find(part("phoneDetailChangeRec"), "changePhoneText"))
        compare(popup.pageState, 5)
    }

    function enterPhone(code, number) {
        if (code !== "")
            picker().setAreaCode(code)
        typeInto(part("inputPhoneNum"), number)
        clickExit()
    }

    function toCode(code, number) {
        startChange()
        enterPhone(code, number)
        vornWebClient.userChangePhoneNotRegistered(changeCheckOf(number))
        compare(popup.pageState, 3)
    }

    function test_mask_data() {
        return [
            { tag: "seven digits whole", number: "1234567", shown: "1234567" },
            { tag: "eight digits", number: "12345678", shown: "123*5678" },
            { tag: "eleven digits", number: "13800000001", shown: "138****0001" },
            { tag: "non-digits removed", number: "138-0000 0001", shown: "138****0001" },
            { tag: "short", number: "12", shown: "12" },
        ]
    }

    function test_mask(data) {
        compare(popup.maskMobileNumber(data.number), data.shown)
        host.loginCountryAreaCode = "+86"
        host.loginMobileNumber = data.number
        compare(find(part("phoneDetailRex"), "phoneDetailText").text, "+86 " + data.shown)
    }

    function test_new_phone_checks_data() {
        return [
            { tag: "no code chosen", code: "", number: "13812345678", error: "countryAreaCodeFilled" },
            { tag: "code of no row", code: "+999", number: "13812345678", error: "countryAreaCodeFilled" },
            { tag: "empty number", code: "+86", number: "", error: "phoneNumberFilled" },
            { tag: "86 with ten digits", code: "+86", number: "1381234567", error: "phoneNumberFilled" },
            { tag: "one digit repeated", code: "+86", number: "11111111111", error: "phoneNumberFilled" },
            { tag: "44 with seven digits", code: "+44", number: "7700900", error: "" },
            { tag: "44 with eight digits", code: "+44", number: "77009001", error: "phoneNumberFilled" },
            { tag: "49 any length", code: "+49", number: "123", error: "" },
            { tag: "86 valid", code: "+86", number: "13812345678", error: "" },
        ]
    }

    function test_new_phone_checks(data) {
        startChange()
        enterPhone(data.code, data.number)
        compare(errorOf(part("phoneChangeErrorRec")), data.error === "" ? "" : langSetting[data.error])
        compare(bench.count("vornWebClient.checkPhoneForResetPhoneRequestThread"), data.error === "" ? 1 : 0)
        compare(popup.pageState, 5)
    }

    function test_registered_number_stays_on_the_page() {
        startChange()
        enterPhone("+86", "13800000001")
        compare(bench.args("vornWebClient.checkPhoneForResetPhoneRequestThread").slice(0, 2), ["+86", "13800000001"])
        vornWebClient.userChangePhoneIsRegistered(changeCheckOf("13800000001"))
        compare(errorOf(part("phoneChangeErrorRec")), langSetting.phoneNumberRegistered)
        compare(popup.pageState, 5)
        shoot(testCase, "AccountPhoneChange-registered", 0)
    }

    function test_change_flow() {
        toCode("+44", "7700900123")
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"),
                ["ada@example.com", "+44", "7700900123", 3])
        compare(focusedBox(), 1)
        compare(find(part("resendRec"), "repeatText").text, langSetting.resend)
        shoot(testCase, "AccountPhoneChange-code", 0)
        typeInto(boxes().verify1, "123")
        clickExit()
        compare(errorOf(find(part("codePage"), "errorVerifyRec")), langSetting.verifyCodeFilled)
        keyClick("4")
        compare(focusedBox(), 4)
        keyClick(Qt.Key_Return)
        compare(bench.args("vornWebClient.checkPhoneVerificationCodeForResetPhoneRequestThread"),
                ["ada@example.com", "+44", "7700900123", "1234"])
        compare(exitButton().color, Qt.color("#B1B1B1"))
        clickExit()
        compare(bench.count("vornWebClient.checkPhoneVerificationCodeForResetPhoneRequestThread"), 2,
                "grey blocks no click: the code is checked again")
        vornWebClient.userChangePhoneVerifyCodeError()
        vornWebClient.userChangePhoneVerifyCodeError()
        compare(errorOf(find(part("codePage"), "errorVerifyRec")), langSetting.verifyCodeError)
        compare(boxes().code, "1234", "a wrong code keeps the digits")
        clickExit()
        vornWebClient.userChangePhoneVerifyCodeCorrect()
        compare([host.loginCountryAreaCode, host.loginMobileNumber], ["+44", "7700900123"])
        compare([host.signInRecord.logininfAreacode, host.signInRecord.logininfPhonenum], ["+44", "7700900123"])
        compare(popup.pageState, 4)
        compare(boxes().code, "")
        compare(exitButton().text, langSetting.finish)
        shoot(testCase, "AccountPhoneChange-done", 0)
        clickExit()
        tryCompare(popup, "visible", false)
        openPopup(popup)
        compare(find(part("phoneDetailRex"), "phoneDetailText").text, "+44 770***0123")
    }

    function test_late_code_answer_records_the_phone_sent_data() {
        return [
            { tag: "after closing", after: () => closePopup() },
            { tag: "after going back and editing", after: () => {
                back()
                compare(popup.pageState, 5)
                retype(part("inputPhoneNum"), "7700900999")
            } },
        ]
    }

    function test_late_code_answer_records_the_phone_sent(data) {
        toCode("+44", "7700900123")
        typeInto(boxes().verify1, "1234")
        clickExit()
        data.after()
        vornWebClient.userChangePhoneVerifyCodeCorrect()
        compare([host.loginCountryAreaCode, host.loginMobileNumber], ["+44", "7700900123"])
        compare([host.signInRecord.logininfAreacode, host.signInRecord.logininfPhonenum], ["+44", "7700900123"])
    }

    // Each number check is answered once, failures too, with its serial:
    // only the answer to the
    // check in force counts, none once the pop-up closed or the account
    // changed.
    function test_only_the_check_in_force_is_answered_data() {
        return [
            { tag: "a check never answered, then another number", step: "retype", answered: "7700900999",
              sms: "7700900999" },
            { tag: "a failed check, then another number", step: "failed", answered: "7700900999", sms: "7700900999" },
            { tag: "the answer to a number corrected away", step: "retype", answered: "7700900123" },
            { tag: "after closing", step: "close", answered: "7700900123" },
            { tag: "after going back", step: "back", answered: "7700900123" },
            { tag: "after a change of account", step: "account", answered: "7700900123" },
        ]
    }

    function test_only_the_check_in_force_is_answered(data) {
        startChange()
        enterPhone("+44", "7700900123")
        if (data.step === "failed")
            vornWebClient.userChangePhoneCheckFailed(changeCheckOf("7700900123"))
        if (data.step === "retype" || data.step === "failed") {
            retype(part("inputPhoneNum"), "7700900999")
            clickExit()
        } else if (data.step === "close") {
            closePopup()
            openPopup(popup)
        } else if (data.step === "back") {
            back()
        } else {
            host.loginEmail = "bo@example.com"
        }
        vornWebClient.userChangePhoneNotRegistered(changeCheckOf(data.answered))
        if (data.sms === undefined) {
            compare(bench.count("vornWebClient.sendVerifyCodePhoneRequestThread"), 0)
            verify(popup.pageState !== 3)
            return
        }
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"), ["ada@example.com", "+44", data.sms, 3])
        compare(popup.pageState, 3)
    }

    // Continue twice with the same number: the first check's failure, which
    // comes first, leaves the second one in force, and its answer acts.
    function test_a_check_answered_after_a_twin_failed() {
        startChange()
        enterPhone("+44", "7700900123")
        clickExit()
        vornWebClient.userChangePhoneCheckFailed(changeCheckOf("7700900123", 0))
        vornWebClient.userChangePhoneNotRegistered(changeCheckOf("7700900123", 1))
        compare(popup.pageState, 3)
    }

    // The SMS code goes to the number that passed the check, and its check
    // and resend carry that number, whatever the field held meanwhile.
    function test_code_goes_to_the_number_checked() {
        startChange()
        enterPhone("+44", "7700900123")
        retype(part("inputPhoneNum"), "7700900999")
        vornWebClient.userChangePhoneNotRegistered(changeCheckOf("7700900123"))
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"), ["ada@example.com", "+44", "7700900123", 3])
        typeInto(boxes().verify1, "1234")
        clickExit()
        compare(bench.args("vornWebClient.checkPhoneVerificationCodeForResetPhoneRequestThread"),
                ["ada@example.com", "+44", "7700900123", "1234"])
        mouseClick(find(part("resendRec"), "repeatText"))
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"), ["ada@example.com", "+44", "7700900123", 3])
    }

    function test_bind_from_view_mode() {
        host.loginMobileNumber = ""
        host.loginCountryAreaCode = ""
        compare(find(part("phoneDetailRex"), "phoneDetailText").text, langSetting.bindPhoneNumber)
        mouseClick(part("phoneDetailRex"))
        compare([popup.pageState, popup.editMode, popup.changeOrBangdingPhone], [5, true, true])
        compare(picker().currentIndex, -1)
        compare(find(picker(), "contentText").text, "+")
        compare(popup.phoneAreaCode, "")
        shoot(testCase, "AccountPhoneChange-bind", 0)
        back()
        compare([popup.pageState, popup.editMode], [1, true])
        verify(part("phoneDetailRex").visible, "edit mode offers the binding too")
    }

    function test_entry_is_reset_and_preset_in_chinese() {
        startChange()
        enterPhone("+44", "7700900123")
        back()
        mouseClick(find(part("phoneDetailChangeRec"), "changePhoneText"))
        compare(part("inputPhoneNum").text, "")
        compare(popup.phoneAreaCode, "")
        back()
        bench.useLanguage("Chinese")
        host.fillPhoneCodes()
        mouseClick(find(part("phoneDetailChangeRec"), "changePhoneText"))
        compare(popup.phoneAreaCode, "+86")
        compare(find(picker(), "contentText").text, "+86")
        shoot(testCase, "AccountPhoneChange-chinese", 0)
    }

    // Right of the divider the frame holds the number alone: no line of the
    // area-code part runs through its first digits.
    function test_the_number_area_is_clear_of_the_area_code_part_data() {
        return ["English", "Japanese"].map(language => ({ tag: language, language: language }))
    }

    function test_the_number_area_is_clear_of_the_area_code_part(data) {
        bench.useLanguage(data.language)
        startChange()
        const row = part("phoneRec")
        // The whole window, as the item's own grab takes the place in its parent.
        const scene = row.Window.contentItem
        waitForRendering(scene)
        const image = grabImage(scene)
        const frame = row.mapToItem(scene, 0, row.height - 32)
        // Inside the frame's border, between its rounded corners.
        let drawn = ""
        for (let x = 94; x < 259 && drawn === ""; ++x) {
            for (let y = 5; y < 27 && drawn === ""; ++y) {
                const pixel = image.pixel(frame.x + x, frame.y + y)
                if (!Qt.colorEqual(pixel, "white"))
                    drawn = pixel + " at " + x + ", " + y
            }
        }
        compare(drawn, "", "the empty number area")
        picker().setAreaCode("+81")
        typeInto(part("inputPhoneNum"), "09012345678")
        shoot(testCase, "AccountPhoneChange-number-" + data.language, 0)
    }

    // The unbind button's word stays within its border in every language.
    function test_the_unbind_word_fits_its_button_data() {
        return ["Chinese", "English", "Japanese", "Korean"].map(language => ({ tag: language, language: language }))
    }

    function test_the_unbind_word_fits_its_button(data) {
        bench.useLanguage(data.language)
        edit()
        const button = part("unlockPhoneRec")
        const word = Array.from(button.children).find(child => child.text !== undefined)
        verify(word.x >= 0 && word.x + word.width <= button.width, word.text + " runs over its button")
        verify(word.contentWidth <= word.width, word.text + " is drawn past its box")
    }

    function test_unbind_flow() {
        edit()
        mouseClick(part("unlockPhoneRec"))
        compare([popup.pageState, popup.changeOrBangdingPhone], [3, false])
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"),
                ["ada@example.com", "86", "13800000001", 4])
        compare(focusedBox(), 1)
        typeInto(boxes().verify1, "4321")
        clickExit()
        compare(bench.args("vornWebClient.checkPhoneVerificationCodeForUnbindRequestThread"),
                ["ada@example.com", "86", "13800000001", "4321"])
        compare(exitButton().color, Qt.color("#B1B1B1"))
        vornWebClient.userUnbindPhoneVerifyCodeCorrect()
        compare(bench.args("vornWebClient.unbindPhoneRequestThread"), ["ada@example.com", "86", "13800000001"])
        compare([popup.pageState, boxes().code], [3, ""])
        compare(exitButton().color, Qt.color("#1E95D4"), "the code's answer gives the button back")
        clickExit()
        compare(errorOf(find(part("codePage"), "errorVerifyRec")), langSetting.verifyCodeFilled,
                "the emptied boxes are checked anew")
        compare(bench.count("vornWebClient.unbindPhoneRequestThread"), 1)
        vornWebClient.userUnbindPhoneFailed()
        compare(errorOf(find(part("codePage"), "errorVerifyRec")), langSetting.unbindPhoneFailed)
        compare(focusedBox(), 3)
        compare(host.loginMobileNumber, "13800000001")
        shoot(testCase, "AccountPhoneChange-unbind-failed", 0)
        typeInto(boxes().verify1, "4321")
        clickExit()
        vornWebClient.userUnbindPhoneVerifyCodeCorrect()
        compare(bench.count("vornWebClient.unbindPhoneRequestThread"), 2)
        vornWebClient.userUnbindPhoneSuccess()
        compare([host.loginMobileNumber, host.loginCountryAreaCode], ["", ""])
        compare([host.signInRecord.logininfAreacode, host.signInRecord.logininfPhonenum], ["", ""])
        compare(popup.pageState, 4)
    }

    // A right code unbinds the number the code was sent for; once another
    // phone or account is in force, its answer changes nothing.
    function test_late_unbind_answer_is_for_the_number_it_was_sent_for_data() {
        return [
            { tag: "after closing", after: () => closePopup(), unbinds: true },
            { tag: "another phone bound meanwhile", after: () => {
                host.loginCountryAreaCode = "+44"
                host.loginMobileNumber = "7700900123"
            } },
            { tag: "another account signed in", after: () => {
                closePopup()
                host.loginEmail = "bo@example.com"
                host.loginMobileNumber = "13900000002"
            } },
        ]
    }

    function test_late_unbind_answer_is_for_the_number_it_was_sent_for(data) {
        edit()
        mouseClick(part("unlockPhoneRec"))
        typeInto(boxes().verify1, "4321")
        clickExit()
        data.after()
        vornWebClient.userUnbindPhoneVerifyCodeCorrect()
        if (data.unbinds) {
            compare(bench.args("vornWebClient.unbindPhoneRequestThread"), ["ada@example.com", "86", "13800000001"])
            return
        }
        compare(bench.count("vornWebClient.unbindPhoneRequestThread"), 0)
        vornWebClient.userUnbindPhoneSuccess()
        verify(host.loginMobileNumber !== "", "a success for another request clears nothing")
        verify(popup.pageState !== 4)
    }

    function test_count_down_survives_back_and_ends_with_closing() {
        toCode("+86", "13812345678")
        const label = find(part("resendRec"), "repeatText")
        mouseClick(label)
        compare(bench.count("vornWebClient.sendVerifyCodePhoneRequestThread"), 2)
        compare(bench.args("vornWebClient.sendVerifyCodePhoneRequestThread"),
                ["ada@example.com", "+86", "13812345678", 3])
        compare(label.text, langSetting.resendAfterSeconds.arg(60))
        mouseClick(label)
        compare(bench.count("vornWebClient.sendVerifyCodePhoneRequestThread"), 2, "no resend while counting")
        back()
        compare(popup.pageState, 5)
        verify(popup.countdownTimer.running)
        clickExit()
        vornWebClient.userChangePhoneNotRegistered(changeCheckOf("13812345678"))
        compare(popup.pageState, 3)
        verify(popup.countdownTimer.running, "the count goes on over Back")
        compare(label.text, langSetting.resendAfterSeconds.arg(popup.countdownTimer.remainingSeconds))
        closePopup()
        compare([popup.countdownTimer.running, popup.countdownTimer.remainingSeconds], [false, 60])
        openPopup(popup)
        compare(popup.pageState, 1)
        edit()
        mouseClick(part("unlockPhoneRec"))
        compare(label.text, langSetting.resend)
        compare(boxes().code, "")
    }

    function test_count_down_ends_after_sixty_one_ticks() {
        toCode("+86", "13812345678")
        const label = find(part("resendRec"), "repeatText")
        popup.countdownTimer.interval = 20
        mouseClick(label)
        const seen = []
        const watch = () => seen.push(popup.countdownTimer.remainingSeconds)
        popup.countdownTimer.triggered.connect(watch)
        tryCompare(label, "text", langSetting.resend, 5000)
        popup.countdownTimer.triggered.disconnect(watch)
        compare(seen.length, 61)
        compare([seen[59], seen[60]], [0, 60])
    }
}
