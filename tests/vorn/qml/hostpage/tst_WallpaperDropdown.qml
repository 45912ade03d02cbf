import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "WallpaperDropdown"

    Component {
        id: dropdownComponent
        WallpaperDropdown { x: 300; y: 300 }
    }

    function open(dropdown) {
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        return dropdown.popup.contentItem
    }

    function test_starts_with_fill_and_lists_six_fits() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase)
        compare(dropdown.width, 102)
        compare(dropdown.height, 32)
        compare(dropdown.currentIndex, 0)
        compare(dropdown.previousIndex, 0)
        compare(dropdown.displayText, "Fill")
        userOpened = true
        const list = open(dropdown)
        compare(userOpened, false)
        compare(dropdown.popup.height, 218)
        compare(list.count, 6)
        compare(list.contentHeight, 216, "all six without scrolling")
        shoot(testCase, "WallpaperDropdown-open", 0)
    }

    function test_choice_survives_a_language_switch() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase)
        mouseClick(open(dropdown).itemAtIndex(3))
        tryCompare(dropdown.popup, "visible", false)
        compare(dropdown.currentIndex, 3)
        compare(dropdown.previousIndex, 3)
        compare(bench.calls("deviceInfos."), [], "choosing applies nothing")
        appInfo.changeLang("Chinese")
        compare(dropdown.currentIndex, 3)
        compare(dropdown.displayText, langSetting.settingTile)
        verify(dropdown.displayText !== "Tile")
    }
}
