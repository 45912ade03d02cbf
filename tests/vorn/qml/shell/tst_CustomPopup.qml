import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomPopup"

    Component {
        id: popupComponent
        CustomPopup {
            property var heard: []
            titleTextInput: langSetting.confirmToLogOut
            textInput: langSetting.confirmToLogOutAccount
            onAbrodDownLoad: heard.push("left")
            onClosePopup: heard.push("right")
            onSingleBtnClicked: heard.push("single:" + opened)
        }
    }

    function twoButtons() {
        return createTemporaryObject(popupComponent, testCase, {
            leftButtonVisible: true, rightButtonVisible: true,
            leftButtonText: langSetting.logOut, rightButtonText: langSetting.cancel })
    }

    function oneButton() {
        return createTemporaryObject(popupComponent, testCase, {
            singleButton: true, buttonTextInput: langSetting.sureBtn })
    }

    function buttons(popup) {
        const row = popup.contentItem.children
        return { single: row[1], left: row[2], right: row[3] }
    }

    function test_geometry_and_look() {
        const popup = twoButtons()
        verify(!popup.opened, "closed at creation")
        popup.openPopup()
        tryCompare(popup, "opened", true)
        compare(popup.width, 373)
        compare(popup.height, 240)
        compare(popup.x, (testCase.width - 373) / 2)
        compare(popup.y, (testCase.height - 240) / 2)
        compare(popup.modal, true)
        const b = buttons(popup)
        verify(!b.single.visible)
        compare([b.left.x, b.left.y, b.left.width, b.left.height], [30, 238 - 25 - 31, 152, 31])
        compare(b.right.x + b.right.width, 371 - 29)
        compare(b.left.contentItem.text, "Sign Out")
        compare(b.right.contentItem.text, "Cancel")
        compare(b.left.background.color, "#f3f3f3")
        compare(b.left.contentItem.color, "#000000")
        shoot(testCase, "CustomPopup-two-buttons", 0)
        mouseMove(b.left, 70, 15)
        tryCompare(b.left, "isMouseHovering", true)
        compare(b.left.background.color, "#1e95d4")
        compare(b.left.contentItem.color, "#ffffff")
        shoot(testCase, "CustomPopup-left-hovered", 0)
    }

    function test_side_buttons_signal_and_leave_it_open() {
        const popup = twoButtons()
        popup.open()
        tryCompare(popup, "opened", true)
        const b = buttons(popup)
        mouseClick(b.left)
        mouseClick(b.right)
        compare(popup.heard, ["left", "right"])
        verify(popup.opened)
    }

    function test_single_button_closes_then_signals() {
        const popup = oneButton()
        popup.open()
        tryCompare(popup, "opened", true)
        const single = buttons(popup).single
        compare([single.x, single.y], [110, 238 - 24 - 31])
        compare(single.background.color, "#1e95d4")
        compare(single.contentItem.color, "#ffffff")
        shoot(testCase, "CustomPopup-one-button", 0)
        mouseClick(single)
        compare(popup.heard, ["single:false"])
        verify(!popup.visible)
    }

    function test_escape_and_outside_presses_leave_it_open_data() {
        return [ { tag: "two buttons", mode: "two" }, { tag: "one button", mode: "one" },
                 { tag: "no button", mode: "none" } ]
    }

    function test_escape_and_outside_presses_leave_it_open(data) {
        const popup = data.mode === "two" ? twoButtons() : data.mode === "one" ? oneButton()
                                          : createTemporaryObject(popupComponent, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 20, 20)
        wait(50)
        verify(popup.opened)
        compare(popup.heard, [])
        if (data.mode === "none")
            shoot(testCase, "CustomPopup-no-button", 0)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function test_language_switch_reaches_the_open_popup() {
        const popup = twoButtons()
        popup.open()
        tryCompare(popup, "opened", true)
        const title = popup.contentItem.children[0].children[0]
        compare(title.text, "Sign Out")
        compare(title.font.family, "Microsoft YaHei")
        bench.useLanguage("Korean")
        compare(title.text, langSetting.confirmToLogOut)
        compare(title.font.family, "Malgun Gothic")
        shoot(testCase, "CustomPopup-korean", 0)
    }
}
