import QtQuick
import QtTest
import "qrc:/Vorn/component"

UpdateScreensCase {
    id: testCase
    name: "DriverListRec"

    Component {
        id: rowComponent
        DriverListRec {}
    }

    Component {
        id: filterComponent
        DriverUpdateFilterDropdown { x: 20; y: 120 }
    }

    // The driver page as the row and the filter reach it.
    Item {
        id: page
        property int versionReads: 0
        signal updateAllDriverFinish()
        function getAllDriversVersion() { ++versionReads }
    }

    function prepareCase() {
        page.versionReads = 0
        driverUpdateItem = page
    }

    function test_row_opens_the_driver_page_and_reads_the_versions() {
        const row = createTemporaryObject(rowComponent, testCase, { x: 20, y: 20 })
        compare([row.width, row.height], [436, 70])
        userOpened = true
        mouseClick(row)
        compare([userOpened, driverUpdateVisable, switchMenuDriverLayout.currentIndex, page.versionReads], [false, true, 1, 1])
        mouseClick(row)
        compare(page.versionReads, 2, "every opening reads the versions again")
        shoot(row, "DriverListRec")
        bench.useLanguage("Chinese")
        shoot(row, "DriverListRec-chinese")
    }

    function test_filter_follows_the_flag_and_ends_with_the_batch() {
        hasSelectedUpdateDriver = true
        const filter = createTemporaryObject(filterComponent, testCase)
        compare([filter.currentIndex, filter.displayText, filter.width, filter.height], [1, "可更新驱动", 102, 32])
        filter.currentIndex = 0
        filter.activated(0)
        compare([hasSelectedUpdateDriver, filter.previousIndex], [false, 0])
        filter.currentIndex = 1
        filter.activated(1)
        compare([hasSelectedUpdateDriver, filter.previousIndex], [true, 1])
        filter.currentIndex = 0
        appInfo.changeLang("Japanese")
        compare(filter.currentIndex, 1, "a language change goes back to the last choice")
        page.updateAllDriverFinish()
        compare([filter.currentIndex, filter.previousIndex, hasSelectedUpdateDriver], [0, 0, false])
    }
}
