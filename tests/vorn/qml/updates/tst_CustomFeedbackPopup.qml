import QtQuick
import QtTest
import "qrc:/Vorn/component"

UpdateScreensCase {
    id: testCase
    name: "CustomFeedbackPopup"

    CustomFeedbackPopup {
        id: feedbackPopup
    }

    function part(name) {
        return findChild(feedbackPopup, name)
    }

    function prepareCase() {
        loginUserName = "Ada"
        mainItem.loginEmail = "ada@example.com"
        userLoginSuccess = true
        part("inputField").text = ""
        part("myTimer").interval = 300
        part("myFailedTimer").interval = 300
        part("backgroundRec").visible = false
        part("failedBackgroundRec").visible = false
        part("cancelFeedbackPopup").close()
        feedbackPopup.open()
        feedbackPopup.setFocus()
        tryCompare(feedbackPopup, "opened", true)
    }

    function finish() {
        part("myTimer").stop()
        part("myFailedTimer").stop()
        feedbackPopup.close()
    }

    function test_look_and_greeting() {
        compare([feedbackPopup.width, feedbackPopup.height, feedbackPopup.closePolicy], [500, 580, 0])
        verify(part("inputField").activeFocus)
        compare(part("lengthCounter").text, "0/500")
        compare(part("submitBtn").enabled, false)
        compare(part("submitBtn").fillColor, "#b1b1b1")
        shoot(testCase, "CustomFeedbackPopup", 0)
        keyClick("H")
        keyClick("i")
        compare(part("lengthCounter").text, "2/500")
        compare(part("submitBtn").fillColor, "#1e95d4")
        bench.useLanguage("Chinese")
        shoot(testCase, "CustomFeedbackPopup-chinese", 0)
    }

    function test_the_500_unit_limit_data() {
        const many = "a".repeat(499)
        return [ { tag: "typed to 500", text: many + "b", kept: many + "b" },
                 { tag: "pasted past 500", text: many + "bcd", kept: many + "b" },
                 { tag: "a pair across the cut", text: many + "\uD83D\uDE00", kept: many },
                 { tag: "a pair before the cut", text: "a".repeat(498) + "\uD83D\uDE00x", kept: "a".repeat(498) + "\uD83D\uDE00" } ]
    }

    function test_the_500_unit_limit(data) {
        const field = part("inputField")
        field.text = data.text
        compare(field.text, data.kept)
        compare(field.cursorPosition, data.kept.length)
        compare(part("lengthCounter").text, data.kept.length + "/500")
    }

    function test_typing_in_the_middle_of_a_full_box_drops_the_last_character() {
        const field = part("inputField")
        field.text = "x".repeat(499) + "z"
        field.cursorPosition = 10
        keyClick("y")
        compare(field.text.length, 500)
        compare(field.text.charAt(10), "y")
        compare(field.text.charAt(499), "x")
        compare(field.cursorPosition, 500)
    }

    function test_blank_text_counts_and_submit_sends_it_unchanged() {
        part("inputField").text = " \n"
        verify(part("submitBtn").enabled)
        mouseClick(part("submitBtn"))
        mouseClick(part("submitBtn"))
        compare(allArgs("vornWebClient.addFeedbackInformationRequestThread"),
                [["ada@example.com", " \n"], ["ada@example.com", " \n"]])
        verify(feedbackPopup.opened)
    }

    function test_a_success_closes_it_emptied() {
        part("inputField").text = "Great fan curve."
        part("myTimer").interval = bench.galleryMode ? 1500 : 300
        userOpened = true
        vornWebClient.userAddFeedbackInformationSuccess()
        verify(part("backgroundRec").visible)
        shoot(testCase, "CustomFeedbackPopup-success", 0)
        tryCompare(feedbackPopup, "visible", false)
        compare([part("inputField").text, part("backgroundRec").visible, userOpened], ["", false, false])
    }

    function test_a_failure_keeps_the_text() {
        part("inputField").text = "Great fan curve."
        vornWebClient.userAddFeedbackInformationFailed()
        verify(part("failedBackgroundRec").visible)
        tryCompare(part("failedBackgroundRec"), "visible", false)
        verify(feedbackPopup.opened)
        compare(part("inputField").text, "Great fan curve.")
    }

    function test_close_and_cancel_data() {
        return [ { tag: "cancel, empty", button: "cancelBtn", text: "" },
                 { tag: "close, empty", button: "closeButton", text: "" },
                 { tag: "cancel, written, no", button: "cancelBtn", text: "x", answer: "no" },
                 { tag: "close, written, yes", button: "closeButton", text: "x", answer: "yes" } ]
    }

    function test_close_and_cancel(data) {
        part("inputField").text = data.text
        mouseClick(part(data.button))
        const confirm = part("cancelFeedbackPopup")
        if (data.text === "") {
            tryCompare(feedbackPopup, "visible", false)
            verify(!confirm.visible)
            return
        }
        tryCompare(confirm, "opened", true)
        verify(feedbackPopup.opened)
        if (data.answer === "no") {
            confirm.closePopup()
            tryCompare(confirm, "visible", false)
            compare([feedbackPopup.opened, part("inputField").text], [true, "x"])
        } else {
            confirm.abrodDownLoad()
            tryCompare(feedbackPopup, "visible", false)
            compare(part("inputField").text, "")
            compare(part("submitBtn").enabled, false)
        }
    }
}
