import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomDropdown"

    Component {
        id: dropdownComponent
        Item {
            property alias dropdown: dropdown
            x: 100
            y: 200
            width: 128
            height: 60
            CustomDropdown { id: dropdown; model: ["Off", "30 s", "1 min", "5 min"] }
        }
    }

    function open(dropdown) {
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        return dropdown.popup.contentItem
    }

    function test_box_and_list_geometry_data() {
        return [
            { tag: "two entries", entries: 2, height: 74 },
            { tag: "twelve entries", entries: 12, height: 434 },
        ]
    }

    function test_box_and_list_geometry(data) {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        const entries = []
        for (let i = 0; i < data.entries; ++i)
            entries.push("Entry " + i)
        dropdown.model = entries
        compare(dropdown.width, 128, "as wide as its parent")
        compare(dropdown.height, 32)
        compare(dropdown.y, 14, "centred on its parent")
        compare(dropdown.popupHeight, data.height)
        open(dropdown)
        compare(dropdown.popup.height, data.height)
        compare(dropdown.popup.y, -58, "the list's top lies 58 px above the box's top")
        compare(dropdown.popup.width, 128)
        compare(dropdown.popup.contentItem.contentHeight, data.entries * 36, "the list fits without scrolling")
        shoot(testCase, "CustomDropdown-open-" + data.entries, 0)
    }

    function test_opening_clears_userOpened_and_choosing_activates() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        const activated = spyComponent.createObject(dropdown, { target: dropdown, signalName: "activated" })
        userOpened = true
        compare(dropdown.popup.contentItem.count, 0, "no entries while the list is closed")
        const list = open(dropdown)
        compare(userOpened, false)
        compare(list.count, 4)
        mouseClick(list.itemAtIndex(2))
        tryCompare(dropdown.popup, "visible", false)
        compare(dropdown.currentIndex, 2)
        compare(dropdown.displayText, "1 min")
        compare(activated.count, 1)
        compare(activated.signalArguments[0][0], 2)
        userOpened = false
        mouseClick(open(dropdown).itemAtIndex(2))
        compare(activated.count, 2, "the entry already current is activated again")
    }

    function test_entry_looks() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        dropdown.currentIndex = 1
        const list = open(dropdown)
        const current = list.itemAtIndex(1)
        const other = list.itemAtIndex(3)
        compare(current.width, 126)
        compare(current.height, 36)
        compare(current.background.color, "#cccccc")
        verify(current.background.children[0].visible, "marker on the current entry")
        compare(current.contentItem.color, "#333333")
        compare(other.contentItem.color, "#7e7e7e")
        verify(!other.background.children[0].visible)
        mouseMove(other, 20, 18)
        tryCompare(other.background, "color", "#eff2f4")
        mouseMove(current, 20, 18)
        tryCompare(current, "highlighted", true)
        compare(current.background.color, "#cccccc", "the current entry keeps its look while highlighted")
        shoot(testCase, "CustomDropdown-highlighted", 0)
    }

    function test_keyboard_choice() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        const activated = spyComponent.createObject(dropdown, { target: dropdown, signalName: "activated" })
        // Keep the pointer off the list, which would highlight its entry.
        mouseMove(testCase, 1000, 650)
        dropdown.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(dropdown.popup, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(dropdown.popup, "visible", false)
        compare(dropdown.currentIndex, 1)
        compare(activated.count, 1)
    }

    Component { id: spyComponent; SignalSpy {} }
}
