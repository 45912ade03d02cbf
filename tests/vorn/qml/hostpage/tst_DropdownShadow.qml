import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

// A drop-down list's shadow is drawn from the list's first opening on, and
// only then: the effects that draw it are loaded with it.
BenchCase {
    id: testCase
    name: "DropdownShadow"

    Component {
        id: dropdownComponent
        DropdownBase {
            x: 20
            y: 20
            width: 120
            height: 32
            popupWidth: 120
            popupHeight: 74
            model: ["One", "Two"]
        }
    }

    function test_shadow_drawn_from_the_first_opening() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase)
        waitForRendering(dropdown)
        const drawing = findChild(dropdown.popup.background.parent, "drawing")
        verify(drawing, "the list's shadow effect")
        compare(drawing.item, null, "drawn while the list was closed")

        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        verify(drawing.item, "no shadow under the open list")
        const shadow = drawing.item
        compare([shadow.radius, shadow.horizontalOffset, shadow.verticalOffset, shadow.color],
                [5, 1, 1, Qt.rgba(0, 0, 0, 128 / 255)])
        verify(shadow.source, "the shadow has no picture of the list")

        dropdown.popup.close()
        tryCompare(dropdown.popup, "visible", false)
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        compare(drawing.item, shadow, "a second opening made another shadow")
    }
}
