import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "DockLedRec"

    Component {
        id: cardComponent
        DockLedRec { x: 20; y: 20; record: DockLedRecord {} }
    }

    function make(link) {
        bench.answer("pipeClient.getConnectModelLink", link)
        const card = createTemporaryObject(cardComponent, testCase)
        return { card: card, toggle: card.toggle, label: findChild(card, "stateText") }
    }

    function test_creation_asks_only_with_a_dock_data() {
        return [
            { tag: "dock", link: "dock", asks: true },
            { tag: "zuno", link: "zuno", asks: false },
            { tag: "nothing yet", link: "", asks: false },
        ]
    }

    function test_creation_asks_only_with_a_dock(data) {
        const c = make(data.link)
        compare(bench.calls("pipeClient.getDockLedStatus"), data.asks ? ["pipeClient.getDockLedStatus"] : [])
        compare(c.toggle.selected, false)
        verify(c.toggle.enabled)
        pipeClient.changeAccessoryType("graphics")
        compare(bench.count("pipeClient.getDockLedStatus"), data.asks ? 1 : 0, "other accessories ask nothing")
        pipeClient.changeAccessoryType("dock")
        compare(bench.count("pipeClient.getDockLedStatus"), data.asks ? 2 : 1, "an attached dock is asked at once")
    }

    function test_status_reports_data() {
        return [
            { tag: "on", word: "on", on: true, label: "On" },
            { tag: "off", word: "off", on: false, label: "Close" },
            { tag: "unknown", word: "unknown", on: false, label: "Close" },
        ]
    }

    function test_status_reports(data) {
        const c = make("dock")
        pipeClient.dockLedStatusSignal("on")
        pipeClient.dockLedStatusSignal(data.word)
        compare(c.toggle.selected, data.on)
        compare(c.card.previousDockLedSwitchSelected, data.on)
        compare(c.label.text, data.label)
        verify(c.toggle.enabled)
    }

    function test_switch_round_trip_data() {
        return [
            { tag: "on, successed", start: "off", answer: "on", on: true, sent: "on" },
            { tag: "on, failed", start: "off", answer: "failed", on: false, sent: "on" },
            { tag: "off, failed", start: "on", answer: "failed", on: true, sent: "off" },
            { tag: "off, unexpected word", start: "on", answer: "busy", on: true, sent: "off" },
            { tag: "on, no answer: the status that came meanwhile stays", start: "off", answer: "", on: false, sent: "on" },
        ]
    }

    function test_switch_round_trip(data) {
        const c = make("dock")
        pipeClient.dockLedStatusSignal(data.start)
        userOpened = true
        mouseClick(c.toggle)
        compare(bench.calls("pipeClient.setDockLedStatus").concat(bench.calls("pipeClient.settingFlagReset")),
                ["pipeClient.setDockLedStatus", "pipeClient.settingFlagReset"])
        compare(bench.args("pipeClient.setDockLedStatus"), [data.sent])
        compare(userOpened, false)
        verify(!c.toggle.enabled)
        mouseClick(c.toggle)
        compare(bench.count("pipeClient.setDockLedStatus"), 1, "no second request while one is pending")
        pipeClient.dockLedStatusSignal(data.start)
        verify(!c.toggle.enabled, "a status report leaves the switch locked")
        if (data.answer === "")
            pipeClient.settingFlagResetSignal()
        else
            pipeClient.setDockLedResultSignal(data.answer)
        verify(c.toggle.enabled)
        compare(c.toggle.selected, data.on)
    }

    function test_text_clicks_clear_userOpened() {
        const c = make("dock")
        for (const target of [findChild(c.card, "textBlock"), c.label]) {
            userOpened = true
            mouseClick(target)
            compare(userOpened, false)
        }
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const c = make("dock")
        pipeClient.dockLedStatusSignal("on")
        const block = findChild(c.card, "textBlock")
        compare(c.card.height, block.height + 30)
        compare(block.x, 60)
        compare(block.x + block.width, c.label.x - 25)
        compare(c.toggle.x + c.toggle.width, 436 - 23)
        shoot(c.card, "DockLedRec-" + data.tag)
    }
}
