import QtQuick
import QtTest

RegisterCase {
    id: testCase
    name: "CustomLoginChoosePopup"

    property var popup: null

    function ready() {
        popup = host.loginChoosePopup
        openPopup(popup)
    }

    function test_choices_data() {
        return [
            { tag: "e-mail", choice: "loginByMail", remembered: false,
              heard: ["loginPopup.open", "loginMethod:1"] },
            { tag: "e-mail remembered", choice: "loginByMail", remembered: true,
              heard: ["loginPopup.open", "loginMethod:1", "displayEmailLogininf"] },
            { tag: "phone", choice: "loginBySmartphone", remembered: false,
              heard: ["loginPopup.open", "loginMethod:2", "setDefaultAreaCode"] },
            { tag: "phone remembered", choice: "loginBySmartphone", remembered: true,
              heard: ["loginPopup.open", "loginMethod:2", "displayPhoneLoginInfo"] },
        ]
    }

    function test_choices(data) {
        host.loginPopup.loginMethod = data.choice === "loginByMail" ? 2 : 1
        host.heard = []
        host.signInRecord.logininfRememberFlag = data.remembered
        mouseClick(find(popup.contentItem, data.choice))
        compare(host.heard, data.heard)
        tryCompare(popup, "visible", false)
    }

    function test_hover_and_registration_link() {
        const mail = find(popup.contentItem, "loginByMail")
        mouseMove(mail)
        tryCompare(popup, "loginByMailHovered", true)
        shoot(testCase, "CustomLoginChoosePopup-hover", 0)
        const link = find(popup.contentItem, "registerRec")
        mouseMove(link, 3, 3)
        compare(link.color, Qt.color("#F2F3F4"), "the link's empty part does not react")
        mouseClick(link, 3, 3)
        verify(popup.visible)
        mouseClick(find(link, "registerMouse"))
        tryCompare(popup, "visible", false)
        verify(host.registerPopup.visible)
    }

    function test_escape_and_outside_do_not_close() {
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(popup.visible)
        mouseClick(find(popup.contentItem, "closeImg"))
        tryCompare(popup, "visible", false)
    }
}
