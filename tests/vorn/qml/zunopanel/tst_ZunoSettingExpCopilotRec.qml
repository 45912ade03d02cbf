import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "ZunoSettingExpCopilotRec"

    // The record that the page's records hold, read as the card is made.
    Component { id: cardComponent; ZunoSettingExpCopilotRec { x: 20; y: 120; record: ZunoPanelRecord {} } }

    function makeCard(stored) {
        bench.answer("zunoFunctionSetting.getCopilotKeyState", stored)
        return createTemporaryObject(cardComponent, testCase)
    }

    function pick(dropdown, index) {
        mouseClick(dropdown)
        mouseClick(listEntry(dropdown, index))
        tryCompare(dropdown.popup, "visible", false)
    }

    function test_shows_the_stored_choice_data() {
        return [
            { tag: "nothing stored", stored: 0, text: "Copilot" },
            { tag: "Right-Ctrl", stored: 1, text: "Right-Ctrl" },
        ]
    }

    function test_shows_the_stored_choice(data) {
        const card = makeCard(data.stored)
        const dropdown = card.copilotDropdown
        compare([card.width, card.height], [436, 70])
        compare([dropdown.width, dropdown.height, dropdown.x + dropdown.width], [128, 32, 406])
        compare(dropdown.currentIndex, data.stored)
        compare(dropdown.displayText, data.text)
        // The card's record reads the panel's other settings as well.
        compare(bench.calls().filter(call => !call.startsWith("zunoFunctionSetting.get")), [], "reading sends nothing")
        compare(bench.count("zunoFunctionSetting.getCopilotKeyState"), 1, "the choice is read once")
    }

    function test_every_pick_is_handed_over() {
        const card = makeCard(1)
        const dropdown = card.copilotDropdown
        userOpened = true
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        compare(userOpened, false)
        compare([dropdown.popup.width, dropdown.popup.height, dropdown.popup.y], [128, 74, -58])
        mouseClick(listEntry(dropdown, 1))
        tryCompare(dropdown.popup, "visible", false)
        pick(dropdown, 0)
        compare(bench.calls("zunoFunctionSetting.setCopilotKeyState").length, 2, "the entry shown is handed over too")
        compare(bench.args("zunoFunctionSetting.setCopilotKeyState", 0), [1])
        compare(bench.args("zunoFunctionSetting.setCopilotKeyState", 1), [0])
    }

    function test_a_stored_value_outside_the_entries() {
        const card = makeCard(2)
        compare(card.copilotDropdown.displayText, "", "no entry is shown")
        pick(card.copilotDropdown, 0)
        compare(bench.args("zunoFunctionSetting.setCopilotKeyState"), [0])
    }

    function test_entries_are_the_same_in_every_language_data() {
        return [ { tag: "Chinese", language: "Chinese" }, { tag: "Japanese", language: "Japanese" }, { tag: "Korean", language: "Korean" } ]
    }

    function test_entries_are_the_same_in_every_language(data) {
        bench.useLanguage(data.language)
        const card = makeCard(1)
        compare(card.copilotDropdown.model, ["Copilot", "Right-Ctrl"])
        compare(card.copilotDropdown.displayText, "Right-Ctrl")
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const card = makeCard(0)
        shoot(card, "ZunoSettingExpCopilotRec-" + data.tag)
        mouseClick(card.copilotDropdown)
        tryCompare(card.copilotDropdown.popup, "opened", true)
        shoot(testCase, "ZunoSettingExpCopilotRec-open-" + data.tag, 0)
    }
}
