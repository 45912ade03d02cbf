import QtQuick
import QtTest

RegisterCase {
    id: testCase
    name: "PhoneAreaCodeDropdown"

    property var picker: null
    property var field: null

    function ready() {
        openPopup(host.registerVerficationCodePopup)
        host.registerVerficationCodePopup.pageState = 2
        picker = find(host.registerVerficationCodePopup.contentItem, "areaCodeRec")
        field = find(picker, "contentText")
    }

    function currentName() {
        return picker.currentIndex < 0 ? "" : host.phoneCodeList.get(picker.currentIndex).modelData
    }

    function test_typed_code_makes_its_first_row_current_data() {
        return [
            { tag: "1: Alaska before Canada", typed: "1", row: "+1907 Alaska" },
            { tag: "7: Kazakhstan before Russia", typed: "7", row: "+7 Kazakhstan" },
            { tag: "34: Canary Islands before Spain", typed: "34", row: "+34 Islas Canarias" },
            { tag: "86: China", typed: "86", row: "+86 China" },
            { tag: "1809: first Dominican row", typed: "1809", row: "+1809 Dominican Republic" },
            { tag: "999: none", typed: "999", row: "" },
        ]
    }

    function test_typed_code_makes_its_first_row_current(data) {
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        for (const digit of data.typed)
            keyClick(digit)
        compare(currentName(), data.row)
        compare(host.selectedAreaCode, data.row === "" ? "" : data.row.split(" ")[0])
        verify(field.text.startsWith("+" + data.typed), field.text)
        compare(picker.displayText, field.text)
    }

    function test_up_and_down_move_the_field_with_the_row_data() {
        return [
            { tag: "down", key: Qt.Key_Down, step: 1 },
            { tag: "up", key: Qt.Key_Up, step: -1 },
        ]
    }

    // The code the field shows is the one its users send.
    function test_up_and_down_move_the_field_with_the_row(data) {
        picker.setAreaCode("+86")
        const china = picker.currentIndex
        field.forceActiveFocus()
        keyClick(data.key)
        compare(picker.currentIndex, china + data.step)
        const code = host.phoneCodeList.get(picker.currentIndex).value
        compare(host.selectedAreaCode, code)
        compare(field.text, code.substring(0, 5))
        compare(picker.displayText, field.text)
    }

    function test_set_area_code_data() {
        return [
            { tag: "without plus", code: "86", shown: "+86", row: "+86 China" },
            { tag: "with plus", code: "+86", shown: "+86", row: "+86 China" },
            { tag: "empty", code: "", shown: "+", row: "" },
            { tag: "cut to five", code: "+1809", shown: "+1809", row: "+1809 Dominican Republic" },
        ]
    }

    function test_set_area_code(data) {
        picker.setAreaCode(data.code)
        compare(field.text, data.shown)
        compare(picker.displayText, data.shown)
        compare(currentName(), data.row)
    }

    function test_leading_plus_cannot_go() {
        picker.setAreaCode("86")
        field.forceActiveFocus()
        field.selectAll()
        keyClick("8")
        compare(field.text, "+")
        compare(picker.currentIndex, -1)
        keyClick("a")
        keyClick("8")
        keyClick("6")
        keyClick("1")
        keyClick("2")
        keyClick("3")
        compare(field.text, "+8612", "letters refused, five characters at most")
    }

    function test_clear_manual_keeps_the_row() {
        picker.setAreaCode("86")
        picker.clearManual()
        compare(field.text, "+")
        compare(currentName(), "+86 China")
    }

    function test_row_choice_and_letter_column() {
        mouseClick(picker.indicator)
        const list = picker.popup
        tryCompare(list, "opened", true)
        const view = find(list.contentItem, "listView")
        const column = find(list.contentItem, "letterColumn")
        shoot(testCase, "PhoneAreaCodeDropdown-list", 0)
        mouseClick(find(column, "letterZ"))
        tryVerify(() => view.itemAtIndex(view.count - 1) !== null && view.atYEnd, 2000, "Z shows the list's end")
        const beforeX = view.contentY
        mouseClick(find(column, "letterX"))
        compare(view.contentY, beforeX, "X has no rows")
        compare(picker.currentIndex, -1)
        mouseClick(find(column, "letterC"))
        let china = 0
        while (host.phoneCodeList.get(china).modelData !== "+86 China")
            ++china
        compare(host.phoneCodeList.get(view.indexAt(1, view.contentY + 1)).numberIndex, "C", "C's group at the top")
        view.positionViewAtIndex(china, ListView.Beginning)
        mouseClick(view.itemAtIndex(china))
        tryCompare(list, "visible", false)
        compare(field.text, "+86")
        compare(picker.currentIndex, china)
        compare(host.selectedAreaCode, "+86")
    }
}
