import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "IndicatorDropdown"

    // A list row as its creator would hold it: the row's index and the
    // picture it places itself by.
    Component {
        id: rowComponent
        Rectangle {
            property int index: 3
            property alias dropdown: indicator
            x: 20
            y: 200
            width: 560
            height: 85
            color: "#FCFBFB"
            Image { id: titleImage1; x: 19; y: 30; width: 20; height: 20 }
            IndicatorDropdown { id: indicator }
        }
    }

    function open(dropdown) {
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        return dropdown.popup.contentItem
    }

    function test_starts_at_the_initial_status_and_places_itself() {
        const row = createTemporaryObject(rowComponent, testCase)
        const dropdown = row.dropdown
        compare(dropdown.currentIndex, 0)
        compare(dropdown.displayText, "电源指示")
        compare(dropdown.x, 39 + 273)
        compare(dropdown.width, 560 - 22 - 312)
        compare([dropdown.y, dropdown.height], [24, 85 - 24 - 21])
        // 48 px per entry and 2 for the padding: the list fits its three entries.
        compare(dropdown.popupHeight, 146)
        verify(dropdown.visible)
        row.index = 2
        verify(!dropdown.visible, "shown only in the row of index 3")
        row.index = 3
        open(dropdown)
        compare(dropdown.popup.height, 146)
        compare(listEntry(dropdown, 1).height, 48)
        shoot(row, "IndicatorDropdown-open", 60)
        dropdown.popup.close()
    }

    function test_clicks_and_reports_data() {
        return [
            { tag: "another entry", steps: ["click 2"], sent: [2], index: 2 },
            { tag: "the current entry", steps: ["click 0"], sent: [], index: 0 },
            { tag: "a report", steps: ["report 1", "click 1"], sent: [], index: 1 },
            { tag: "a report of -1", steps: ["report -1", "click 0"], sent: [0], index: 0 },
        ]
    }

    function test_clicks_and_reports(data) {
        const dropdown = createTemporaryObject(rowComponent, testCase).dropdown
        const activated = spy.createObject(dropdown, { target: dropdown, signalName: "activated" })
        for (const step of data.steps) {
            const [kind, value] = step.split(" ")
            if (kind === "report") {
                deviceInfos.ledControlCompleted(Number(value))
                compare(dropdown.currentIndex, Number(value))
                compare(dropdown.previousIndex, Number(value))
                if (Number(value) < 0)
                    compare(dropdown.displayText, "")
            } else {
                open(dropdown)
                mouseClick(listEntry(dropdown, Number(value)))
                tryCompare(dropdown.popup, "visible", false)
            }
        }
        const sent = []
        for (let i = 0; i < bench.count("deviceInfos.requestLedControl"); ++i)
            sent.push(bench.args("deviceInfos.requestLedControl", i)[0])
        compare(sent, data.sent)
        compare(dropdown.currentIndex, data.index)
        compare(dropdown.previousIndex, data.index)
        compare(activated.count, 0, "the entry takes the click from the combo box")
    }

    Component { id: spy; SignalSpy {} }
}
