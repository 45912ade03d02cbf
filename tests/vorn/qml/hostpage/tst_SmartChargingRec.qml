import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "SmartChargingRec"

    Component {
        id: cardComponent
        SmartChargingRec { x: 20; y: 20 }
    }

    function parts(card) {
        const box = card.children[0]
        return { box: box, block: box.children[1], label: box.children[2], toggle: box.children[3] }
    }

    function test_state_reports_data() {
        return [
            { tag: "ON", reports: ["ON"], on: true, label: "On" },
            { tag: "OFF", reports: ["OFF"], on: false, label: "Close" },
            { tag: "failed at start", reports: ["failed"], on: false, label: "Close" },
            { tag: "failed after ON", reports: ["ON", "failed"], on: true, label: "On" },
            { tag: "unexpected word after OFF", reports: ["OFF", "on"], on: false, label: "Close" },
            { tag: "five-day ON after OFF", reports: ["OFF", "ON"], on: true, label: "On" },
        ]
    }

    function test_state_reports(data) {
        const card = createTemporaryObject(cardComponent, testCase)
        const p = parts(card)
        compare(p.toggle.selected, false, "off until the first report")
        for (const word of data.reports)
            pipeClient.setSmartChargingResultSignal(word)
        compare(p.toggle.selected, data.on)
        compare(p.label.text, data.label)
        verify(p.toggle.enabled)
        compare(bench.calls("pipeClient."), [], "the card asks for nothing itself")
    }

    function test_click_sends_locks_and_waits_data() {
        return [
            { tag: "on, answered ON", start: "OFF", answer: "ON", on: true, sent: "ON" },
            { tag: "on, answered failed", start: "OFF", answer: "failed", on: false, sent: "ON" },
            { tag: "off, answered failed", start: "ON", answer: "failed", on: true, sent: "OFF" },
            { tag: "off, no answer", start: "ON", answer: "", on: false, sent: "OFF" },
        ]
    }

    function test_click_sends_locks_and_waits(data) {
        const card = createTemporaryObject(cardComponent, testCase)
        const p = parts(card)
        pipeClient.setSmartChargingResultSignal(data.start)
        userOpened = true
        mouseClick(p.toggle)
        compare(bench.calls("pipeClient."), ["pipeClient.setSmartChargingStatus", "pipeClient.settingFlagReset"])
        compare(bench.args("pipeClient.setSmartChargingStatus"), [data.sent])
        compare(userOpened, false)
        verify(!p.toggle.enabled, "locked until the answer")
        compare(p.toggle.selected, data.sent === "ON", "shows the click at once")
        mouseClick(p.toggle)
        compare(bench.count("pipeClient.setSmartChargingStatus"), 1, "a second click is ignored")
        if (data.answer === "")
            pipeClient.settingFlagResetSignal()
        else
            pipeClient.setSmartChargingResultSignal(data.answer)
        verify(p.toggle.enabled)
        compare(p.toggle.selected, data.on)
    }

    function test_text_clicks_clear_userOpened() {
        const card = createTemporaryObject(cardComponent, testCase)
        const p = parts(card)
        for (const target of [p.block, p.label]) {
            userOpened = true
            mouseClick(target)
            compare(userOpened, false)
        }
        compare(bench.calls("pipeClient."), [])
    }

    function test_look_and_languages_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_look_and_languages(data) {
        bench.useLanguage(data.language)
        const card = createTemporaryObject(cardComponent, testCase)
        const p = parts(card)
        compare(card.width, 436)
        compare(card.height, p.block.height + 30)
        compare(p.block.x, 60)
        compare(p.block.width, 436 - 60 - 121)
        compare(p.toggle.x + p.toggle.width, 436 - 23)
        compare(p.box.color, "#fcfbfb")
        shoot(card, "SmartChargingRec-off-" + data.tag)
        pipeClient.setSmartChargingResultSignal("ON")
        shoot(card, "SmartChargingRec-on-" + data.tag)
    }
}
