import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "NoPowerModeRec"

    Component {
        id: cardComponent
        NoPowerModeRec { x: 20; y: 200 }
    }

    function make(behavior) {
        bench.answer("powerManager.getCurrentBehaviorIndex", behavior)
        const card = createTemporaryObject(cardComponent, testCase)
        const box = card.children[0]
        const dropdown = box.children[3]
        return { card: card, box: box, dropdown: dropdown, get dialog() { return findChild(dropdown, "confirmDialog") },
                 description: box.children[2].children[1] }
    }

    function pick(dropdown, index) {
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        mouseClick(listEntry(dropdown, index))
        tryCompare(dropdown.popup, "visible", false)
    }

    function answer(dialog, yes) {
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.contentItem, yes ? "yesButton" : "noButton"))
        tryCompare(dialog, "visible", false)
    }

    function test_creation_reads_the_setting_data() {
        return [
            { tag: "run on battery", behavior: 0, index: 0, text: "Use battery", described: "batteryPoweredTextNew" },
            { tag: "sleep", behavior: 1, index: 1, text: "Sleep", described: "sleepTextNew" },
            { tag: "hibernate", behavior: 2, index: 2, text: "Hibernate", described: "hibernateTextNew" },
            { tag: "display off", behavior: 4, index: 0, text: "Use battery", described: "batteryPoweredTextNew" },
            { tag: "shut down", behavior: 3, index: 3, text: "", described: "" },
        ]
    }

    function test_creation_reads_the_setting(data) {
        const c = make(data.behavior)
        compare(c.dropdown.currentIndex, data.index)
        compare(c.dropdown.previousIndex, data.index)
        compare(c.dropdown.displayText, data.text)
        compare(c.description.text, data.described === "" ? "Default description" : langSetting[data.described])
        compare(bench.calls("powerManager."), ["powerManager.getCurrentBehaviorIndex", "powerManager.setIndex"])
        compare(bench.args("powerManager.setIndex"), [data.index])
        if (data.index === 3) {
            pick(c.dropdown, 0)
            tryCompare(c.dialog, "opened", true, 1000, "any pick differs from no entry")
            answer(c.dialog, false)
        }
    }

    function test_confirmation_data() {
        return [
            { tag: "yes, written", yes: true, written: true, shown: 1, setIndex: [0, 1] },
            { tag: "yes, refused", yes: true, written: false, shown: 0, setIndex: [0, 0] },
            { tag: "no", yes: false, shown: 0, setIndex: [0] },
        ]
    }

    function test_confirmation(data) {
        const c = make(0)
        bench.answer("powerManager.setPowerManager", data.written)
        pick(c.dropdown, 1)
        tryCompare(c.dialog, "opened", true)
        compare(c.description.text, langSetting.batteryPoweredTextNew, "describes the confirmed choice while asking")
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(c.dialog.opened)
        answer(c.dialog, data.yes)
        compare(bench.count("powerManager.setPowerManager"), data.yes ? 1 : 0)
        if (data.yes)
            compare(bench.args("powerManager.setPowerManager"), [1])
        compare(c.dropdown.currentIndex, data.shown)
        compare(c.dropdown.previousIndex, data.shown)
        const setIndex = []
        for (let i = 0; i < bench.count("powerManager.setIndex"); ++i)
            setIndex.push(bench.args("powerManager.setIndex", i)[0])
        compare(setIndex, data.setIndex)
    }

    function test_same_entry_asks_nothing() {
        const c = make(2)
        pick(c.dropdown, 2)
        wait(50)
        verify(!isOpen(c.dialog))
    }

    function test_reports_from_the_power_manager_data() {
        return [
            { tag: "sleep", report: 1, index: 1 },
            { tag: "display off", report: 4, index: 0 },
            { tag: "unreadable", report: -1, index: -1 },
        ]
    }

    function test_reports_from_the_power_manager(data) {
        const c = make(2)
        powerManager.powerSchemeBehaviorChanged(data.report)
        compare(c.dropdown.currentIndex, data.index)
        compare(c.dropdown.previousIndex, data.index)
        compare(bench.args("powerManager.setIndex"), [data.index])
        verify(!c.dropdown.isSettingProgrammatically)
        if (data.index < 0)
            compare(c.description.text, "Default description")
    }

    function test_report_while_asking_data() {
        return [
            { tag: "no takes the report over", yes: false, shown: 2 },
            { tag: "yes writes the pick", yes: true, written: true, shown: 1 },
            { tag: "yes refused takes the report over", yes: true, written: false, shown: 2 },
        ]
    }

    function test_report_while_asking(data) {
        const c = make(0)
        bench.answer("powerManager.setPowerManager", data.written === true)
        pick(c.dropdown, 1)
        tryCompare(c.dialog, "opened", true)
        powerManager.powerSchemeBehaviorChanged(4)
        powerManager.powerSchemeBehaviorChanged(2)
        compare(c.dropdown.currentIndex, 1, "the pick stays while asking")
        answer(c.dialog, data.yes)
        compare(c.dropdown.currentIndex, data.shown)
        compare(c.dropdown.previousIndex, data.shown)
        compare(bench.args("powerManager.setIndex"), [data.shown])
    }

    function test_language_switch_restores_the_confirmed_choice() {
        const c = make(1)
        c.dropdown.currentIndex = 2
        appInfo.changeLang("Chinese")
        compare(c.dropdown.currentIndex, 1)
        compare(c.dropdown.displayText, langSetting.sleep)
        compare(c.description.text, langSetting.sleepTextNew)
    }

    function test_card_clicks_clear_userOpened() {
        const c = make(0)
        userOpened = true
        mouseClick(c.box, 10, 10)
        compare(userOpened, false)
        userOpened = true
        mouseClick(c.dropdown)
        tryCompare(c.dropdown.popup, "opened", true)
        compare(userOpened, false)
        c.dropdown.popup.close()
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const c = make(1)
        compare(c.card.height, c.box.children[2].height + 30)
        compare(c.box.children[2].width, 436 - 60 - 128 - 22 - 5)
        compare(c.dropdown.x + c.dropdown.width, 436 - 22)
        shoot(c.card, "NoPowerModeRec-" + data.tag)
        mouseClick(c.dropdown)
        tryCompare(c.dropdown.popup, "opened", true)
        compare(c.dropdown.popup.y, -58)
        compare(c.dropdown.popup.height, 110)
        shoot(c.card, "NoPowerModeRec-open-" + data.tag, 70)
        mouseClick(listEntry(c.dropdown, 2))
        tryCompare(c.dialog, "opened", true)
        shoot(testCase, "NoPowerModeRec-confirmation-" + data.tag, 0)
        answer(c.dialog, false)
    }
}
