import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "PowerModeRec"

    // What the main window shares with the card.
    property int ecPowerModeStatus: 0
    property bool isEcPowerModeEnable: true
    Item { id: zunoBtn; visible: false }

    Component {
        id: cardComponent
        PowerModeRec { x: 20; y: 100; visible: false }
    }

    function prepare() {
        ecPowerModeStatus = ecPowerModeFirst
        isEcPowerModeEnable = true
        zunoBtn.visible = false
        calls0 = 0
    }

    // A card on a PC of this model and processor; the calls of its
    // completion are forgotten unless keepCalls.
    function make(model, cpu, keepCalls) {
        bench.answer("deviceInfos.getProductModel", model)
        bench.answer("deviceInfos.getProcessor", cpu === undefined ? "Intel i7-12700H" : cpu)
        const card = createTemporaryObject(cardComponent, testCase)
        const dropdown = card.children[0].children[2]
        if (!keepCalls)
            clearCalls()
        return { card: card, dropdown: dropdown, get dialog() { return findChild(dropdown, "confirmDialog") } }
    }

    property int calls0: 0

    function clearCalls() {
        calls0 = bench.calls().length
    }

    // The calls since the card was made.
    function sent(prefix) {
        const all = bench.calls()
        return all.slice(calls0).filter(call => call.startsWith(prefix || "pipeClient.")
                                                && call !== "pipeClient.getConnectModelLink")
    }

    function pick(dropdown, index) {
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        mouseClick(listEntry(dropdown, index))
        tryCompare(dropdown.popup, "visible", false)
    }

    function answerDialog(dialog, yes) {
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.contentItem, yes ? "yesButton" : "noButton"))
        tryCompare(dialog, "visible", false)
    }

    function test_list_by_model_and_processor_data() {
        return [
            { tag: "P6202 with P", model: "P6202", cpu: "AMD Ryzen 7 7840P", type: "P6201", entries: 2, asks: false },
            { tag: "P6201 with H", model: "P6201", cpu: "Intel i7-12700H", type: "P6202", entries: 3, asks: false },
            { tag: "P6201 with no processor", model: "P6201", cpu: "", type: "P6202", entries: 3, asks: false },
            { tag: "P6203", model: "P6203", cpu: "Intel i7-12700H", type: "P6203", entries: 3, asks: true },
            { tag: "P6204", model: "P6204", cpu: "Intel i5-1240P", type: "P6203", entries: 3, asks: false },
            { tag: "unknown model", model: "", cpu: "Intel i5-1240P", type: "P6203", entries: 3, asks: false },
        ]
    }

    function test_list_by_model_and_processor(data) {
        const c = make(data.model, data.cpu, true)
        compare(c.dropdown.deviceType, data.type)
        compare(c.dropdown.cpuType, data.cpu)
        compare(c.dropdown.count, data.entries)
        compare(c.dropdown.popupHeight, data.entries === 3 ? 110 : 74)
        compare(c.dropdown.textAt(0), data.entries === 3 ? "Performance" : "Balanced")
        compare(sent(), data.asks ? ["pipeClient.getVornPowerMode"] : [])
        verify(!c.card.visible, "hidden until the service reports the mode")
        compare([c.card.width, c.card.height], [436, 70])
        compare(c.dropdown.x + c.dropdown.width, 436 - 22)
        compare([c.dropdown.width, c.dropdown.height, c.dropdown.y], [128, 32, 19])
    }

    function test_first_mode_report_data() {
        return [
            { tag: "two entries, high", cpu: "x P", mode: 0, index: -1, text: "" },
            { tag: "two entries, balance", cpu: "x P", mode: 1, index: 0, text: "Balanced" },
            { tag: "two entries, low", cpu: "x P", mode: 2, index: 1, text: "Power-saving" },
            { tag: "two entries, other", cpu: "x P", mode: 7, index: -3, text: "" },
            { tag: "three entries, high", cpu: "x H", mode: 0, index: 0, text: "Performance" },
            { tag: "three entries, low", cpu: "x H", mode: 2, index: 2, text: "Power-saving" },
            { tag: "three entries, other", cpu: "x H", mode: 5, index: -2, text: "" },
        ]
    }

    function test_first_mode_report(data) {
        const c = make("P6201", data.cpu)
        pipeClient.getEcPowerModeFirstResultSignal(data.mode)
        compare(ecPowerModeStatus, data.mode)
        compare(c.dropdown.currentIndex, data.index)
        compare(c.dropdown.previousIndex, data.index)
        compare(c.dropdown.displayText, data.text)
        verify(c.dropdown.isInitializing)
        verify(c.card.visible)
        compare(sent(), [], "nothing is requested without a Zuno accessory")
    }

    function test_picks_send_through_the_list_command_data() {
        return [
            { tag: "EC list", model: "P6201", cpu: "x H", first: 1, pick: 2, call: "pipeClient.setEcPowerMode", word: "low" },
            { tag: "two entries", model: "P6202", cpu: "x P", first: 1, pick: 1, call: "pipeClient.setEcPowerMode", word: "low" },
            { tag: "two entries after a first high", model: "P6202", cpu: "x P", first: 0, pick: 0,
              call: "pipeClient.setEcPowerMode", word: "balance" },
            { tag: "own mode", model: "P6203", cpu: "x H", host: "balance", pick: 2, call: "pipeClient.setVornPowerMode", word: "low" },
            { tag: "own mode after hide", model: "P6203", cpu: "x H", host: "hide", first: 1, pick: 2,
              call: "pipeClient.setEcPowerMode", word: "low" },
        ]
    }

    function test_picks_send_through_the_list_command(data) {
        const c = make(data.model, data.cpu)
        if (data.host !== undefined)
            pipeClient.getVornPowerModeResultSignal(data.host)
        if (data.first !== undefined)
            pipeClient.getEcPowerModeFirstResultSignal(data.first)
        clearCalls()
        pick(c.dropdown, data.pick)
        compare(sent(), [data.call, "pipeClient.settingFlagReset"])
        compare(bench.args(data.call), [data.word])
        verify(!c.dropdown.enabled, "locked until the answer")
        compare(c.dropdown.previousIndex, data.pick, "the request is recorded")
    }

    function test_hide_report_asks_for_the_first_mode() {
        const c = make("P6203", "x H")
        const shown = []
        c.card.visibleChanged.connect(() => shown.push(c.card.visible))
        pipeClient.getVornPowerModeResultSignal("high")
        clearCalls()
        pipeClient.getVornPowerModeResultSignal("hide")
        verify(!c.card.visible)
        compare(sent(), ["pipeClient.setEcPowerMode", "pipeClient.setPowerModeTypeFlag"])
        compare(bench.args("pipeClient.setEcPowerMode"), ["first"])
        compare(bench.args("pipeClient.setPowerModeTypeFlag"), [false])
        pipeClient.getEcPowerModeFirstResultSignal(2)
        verify(c.card.visible)
        compare(c.dropdown.currentIndex, 2)
        // The start-up's other queries answer "hide" again: acted on once.
        pipeClient.getVornPowerModeResultSignal("hide")
        pipeClient.getVornPowerModeResultSignal("hide")
        verify(c.card.visible, "a repeated hide does not hide the card")
        compare(shown, [true, false, true])
        compare(bench.count("pipeClient.setEcPowerMode"), 1, "nor asks for the first mode again")
        compare(c.dropdown.currentIndex, 2)
    }

    // A "hide" may come of one failed read of the EC: a later report of the
    // PC's own mode brings its command back, and a later "hide" is news again.
    function test_own_mode_report_after_hide() {
        const c = make("P6203", "x H")
        pipeClient.getVornPowerModeResultSignal("hide")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        pipeClient.getVornPowerModeResultSignal("low")
        compare(c.dropdown.currentIndex, 2)
        clearCalls()
        pick(c.dropdown, 1)
        compare(sent(), ["pipeClient.setVornPowerMode", "pipeClient.settingFlagReset"])
        compare(bench.args("pipeClient.setVornPowerMode"), ["balance"])
        pipeClient.setVornPowerModeResultSignal("balance", "balance")
        clearCalls()
        pipeClient.getVornPowerModeResultSignal("hide")
        verify(!c.card.visible)
        compare(sent(), ["pipeClient.setEcPowerMode", "pipeClient.setPowerModeTypeFlag"])
        compare(bench.args("pipeClient.setEcPowerMode"), ["first"])
    }

    function test_answers_data() {
        return [
            { tag: "EC successed", model: "P6201", signal: "setEcPowerModeResultSignal", word: "successed", mode: "low", index: 2 },
            { tag: "EC failed", model: "P6201", signal: "setEcPowerModeResultSignal", word: "failed", mode: "low", index: 1 },
            { tag: "EC other word", model: "P6201", signal: "setEcPowerModeResultSignal", word: "busy", mode: "low", index: 1 },
            { tag: "own low", model: "P6203", signal: "setVornPowerModeResultSignal", word: "low", mode: "low", index: 2 },
            { tag: "own failed", model: "P6203", signal: "setVornPowerModeResultSignal", word: "failed", mode: "low", index: 1 },
            { tag: "reset timer", model: "P6203", signal: "settingFlagResetSignal", index: 2 },
        ]
    }

    function test_answers(data) {
        const c = make(data.model, "x H")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        pick(c.dropdown, 2)
        verify(!c.dropdown.enabled)
        if (data.word === undefined)
            pipeClient[data.signal]()
        else if (data.mode === undefined)
            pipeClient[data.signal](data.word)
        else
            pipeClient[data.signal](data.word, data.mode)
        verify(c.dropdown.enabled)
        compare(c.dropdown.currentIndex, data.index)
        if (data.signal !== "settingFlagResetSignal")
            compare(c.dropdown.previousIndex, data.index)
    }

    function test_performance_asks_first() {
        const c = make("P6201", "x H")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        clearCalls()
        pick(c.dropdown, 0)
        compare(c.dropdown.displayText, "Performance", "shown while the question is open")
        tryCompare(c.dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(c.dialog.opened, "only its buttons close it")
        shoot(testCase, "PowerModeRec-confirmation-en", 0)
        answerDialog(c.dialog, false)
        compare(c.dropdown.currentIndex, 1)
        compare(sent(), [])

        pick(c.dropdown, 0)
        answerDialog(c.dialog, true)
        compare(sent(), ["pipeClient.setEcPowerMode", "pipeClient.settingFlagReset"])
        compare(bench.args("pipeClient.setEcPowerMode"), ["high"])
        pipeClient.setEcPowerModeResultSignal("successed", "high")

        pick(c.dropdown, 0)
        answerDialog(c.dialog, true)
        compare(bench.count("pipeClient.setEcPowerMode"), 1, "the current entry again sends nothing")
    }

    function test_before_the_first_report_picks_only_move() {
        const c = make("P6201", "x H")
        c.card.visible = true
        pick(c.dropdown, 2)
        compare(c.dropdown.currentIndex, 2)
        pick(c.dropdown, 0)
        answerDialog(c.dialog, true)
        compare(sent(), [], "nothing is recorded to compare with yet")
    }

    // A report comes late: the start-up's "first" is answered after about
    // 3 s, and an answer other than a mode is asked again after 30 s. One that
    // comes while a pick waits tells the state from before the pick: the pick
    // stays, its answer confirms the mode requested, and a failure returns to
    // what the report said. Nothing is asked on its account, also with a Zuno
    // accessory on its adapter.
    function test_report_while_a_pick_waits_data() {
        return [
            { tag: "first mode, confirmed", model: "P6201", first: 1, report: "first", reported: 1,
              answer: "setEcPowerModeResultSignal", word: "successed", mode: "low", shown: 2 },
            { tag: "first mode, failed", model: "P6201", first: 1, report: "first", reported: 0,
              answer: "setEcPowerModeResultSignal", word: "failed", mode: "low", shown: 0 },
            { tag: "first mode after hide, confirmed", model: "P6203", host: "hide", first: 1, report: "first", reported: 1,
              answer: "setEcPowerModeResultSignal", word: "successed", mode: "low", shown: 2 },
            { tag: "own mode, confirmed", model: "P6203", host: "balance", report: "host", reported: "balance",
              answer: "setVornPowerModeResultSignal", word: "low", mode: "low", shown: 2 },
            { tag: "own mode, failed", model: "P6203", host: "balance", report: "host", reported: "high",
              answer: "setVornPowerModeResultSignal", word: "failed", mode: "low", shown: 0 },
        ]
    }

    function test_report_while_a_pick_waits(data) {
        const c = make(data.model, "x H")
        if (data.host !== undefined)
            pipeClient.getVornPowerModeResultSignal(data.host)
        if (data.first !== undefined)
            pipeClient.getEcPowerModeFirstResultSignal(data.first)
        pick(c.dropdown, 2)
        bench.answer("powerManager.getPowerAdapterStatusFirst", 1)
        bench.answer("pipeClient.getConnectModelLink", "zuno")
        zunoBtn.visible = true
        clearCalls()
        if (data.report === "first")
            pipeClient.getEcPowerModeFirstResultSignal(data.reported)
        else
            pipeClient.getVornPowerModeResultSignal(data.reported)
        compare(c.dropdown.currentIndex, 2, "the pick stays shown")
        compare(c.dropdown.previousIndex, 2)
        compare(sent(), [], "nothing is asked on the late report's account")
        verify(c.card.visible)
        pipeClient[data.answer](data.word, data.mode)
        compare(c.dropdown.currentIndex, data.shown)
        compare(c.dropdown.previousIndex, data.shown)
        verify(c.dropdown.enabled)
    }

    // Two requests wait (a pick, then the mode key): each answer stands for
    // its own request, and the field shows the outcome of the last one.
    function test_answers_in_order_of_the_requests() {
        const c = make("P6201", "x H")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        pick(c.dropdown, 2)
        zunoFunctionSetting.powerChangedNext()
        compare(bench.args("pipeClient.setEcPowerMode"), ["high"])
        pipeClient.setEcPowerModeResultSignal("failed", "low")
        compare(c.dropdown.currentIndex, 0, "the later request still waits")
        pipeClient.setEcPowerModeResultSignal("successed", "high")
        compare(c.dropdown.currentIndex, 0, "the mode of the request that succeeded")
        compare(c.dropdown.previousIndex, 0)
    }

    // A failure names its mode as a success does: the late failure of a pick
    // that the reset timer gave up on leaves the request in flight waiting,
    // shown as picked.
    function test_a_late_failure_stands_for_its_own_request_only_data() {
        return [
            { tag: "own mode", model: "P6203", answer: "setVornPowerModeResultSignal" },
            { tag: "EC limits", model: "P6202", answer: "setEcPowerModeResultSignal" },
        ]
    }

    function test_a_late_failure_stands_for_its_own_request_only(data) {
        const c = make(data.model, "x H")
        if (data.model === "P6203")
            pipeClient.getVornPowerModeResultSignal("balance")
        else
            pipeClient.getEcPowerModeFirstResultSignal(1)
        pick(c.dropdown, 2)
        pipeClient.settingFlagResetSignal()
        pick(c.dropdown, 0)
        answerDialog(c.dialog, true)
        pipeClient[data.answer]("failed", "low")
        compare(c.dropdown.currentIndex, 0, "Performance is still in flight")
        pipeClient[data.answer](data.answer === "setVornPowerModeResultSignal" ? "high" : "successed", "high")
        compare(c.dropdown.currentIndex, 0)
        compare(c.dropdown.previousIndex, 0)
    }

    // Each answer names its mode. After the reset timer stopped waiting for
    // Performance, its late success tells what the service applied: a later
    // pick that fails returns to it.
    function test_answer_confirms_its_own_mode() {
        const c = make("P6201", "x H")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        pick(c.dropdown, 0)
        answerDialog(c.dialog, true)
        pipeClient.settingFlagResetSignal()
        pick(c.dropdown, 2)
        compare(bench.args("pipeClient.setEcPowerMode"), ["low"])
        pipeClient.setEcPowerModeResultSignal("successed", "high")
        compare(c.dropdown.currentIndex, 2, "the pick still waits")
        pipeClient.setEcPowerModeResultSignal("failed", "low")
        compare(c.dropdown.currentIndex, 0, "the mode the service applied")
        compare(c.dropdown.previousIndex, 0)
    }

    // A report that comes while Performance waits for confirmation waits
    // too: Yes still sends the pick, No shows what the report said.
    function test_report_while_the_question_is_open_data() {
        return [
            { tag: "first mode, yes", model: "P6201", reported: 2, yes: true, call: "pipeClient.setEcPowerMode", shown: 0 },
            { tag: "first mode, no", model: "P6201", reported: 2, yes: false, shown: 2 },
            { tag: "own mode, yes", model: "P6203", host: "balance", reported: "low", yes: true,
              call: "pipeClient.setVornPowerMode", shown: 0 },
            { tag: "own mode, no", model: "P6203", host: "balance", reported: "low", yes: false, shown: 2 },
        ]
    }

    function test_report_while_the_question_is_open(data) {
        const c = make(data.model, "x H")
        if (data.host === undefined)
            pipeClient.getEcPowerModeFirstResultSignal(1)
        else
            pipeClient.getVornPowerModeResultSignal(data.host)
        clearCalls()
        pick(c.dropdown, 0)
        tryCompare(c.dialog, "opened", true)
        if (data.host === undefined)
            pipeClient.getEcPowerModeFirstResultSignal(data.reported)
        else
            pipeClient.getVornPowerModeResultSignal(data.reported)
        compare(c.dropdown.currentIndex, 0, "the pick stays while the question is open")
        answerDialog(c.dialog, data.yes)
        if (data.yes) {
            compare(sent(), [data.call, "pipeClient.settingFlagReset"])
            compare(bench.args(data.call), ["high"])
        } else {
            compare(sent(), [])
        }
        compare(c.dropdown.currentIndex, data.shown)
        compare(c.dropdown.previousIndex, data.shown)
    }

    // The mode a report names is what the service applied: the user's last
    // choice, which the service keeps. A Zuno accessory does not take it back.
    function test_reports_with_a_zuno_ask_for_nothing_data() {
        return [
            { tag: "first mode, adapter", model: "P6201", cpu: "x H", adapter: 1, report: "first", reported: 2, index: 2 },
            { tag: "first mode, battery", model: "P6201", cpu: "x H", adapter: 0, report: "first", reported: 1, index: 1 },
            { tag: "first mode, two entries", model: "P6201", cpu: "x P", adapter: -1, report: "first", reported: 1, index: 0 },
            { tag: "first mode after hide", model: "P6203", cpu: "x H", adapter: 1, report: "first", reported: 2, index: 2, host: "hide" },
            { tag: "own mode, adapter", model: "P6203", cpu: "x H", adapter: 1, report: "host", reported: "low", index: 2 },
        ]
    }

    function test_reports_with_a_zuno_ask_for_nothing(data) {
        const c = make(data.model, data.cpu)
        bench.answer("powerManager.getPowerAdapterStatusFirst", data.adapter)
        bench.answer("pipeClient.getConnectModelLink", "zuno")
        zunoBtn.visible = true
        if (data.host !== undefined)
            pipeClient.getVornPowerModeResultSignal(data.host)
        clearCalls()
        if (data.report === "first")
            pipeClient.getEcPowerModeFirstResultSignal(data.reported)
        else
            pipeClient.getVornPowerModeResultSignal(data.reported)
        compare(sent(), [])
        compare(c.dropdown.currentIndex, data.index)
        verify(c.dropdown.enabled)
        verify(c.card.visible)
    }

    // Changes of the Zuno accessory's situation ask for a mode without
    // confirmation; the accessory attached at the start is no change.
    function test_zuno_follows_the_adapter_data() {
        return [
            { tag: "zuno attached on battery", model: "P6203", cpu: "x H", adapter: 0, event: "zuno", call: "pipeClient.setVornPowerMode", word: "low", index: 2 },
            { tag: "zuno attached on the adapter", model: "P6203", cpu: "x H", adapter: 1, event: "zuno", call: "pipeClient.setVornPowerMode", word: "balance", index: 1 },
            { tag: "dock attached", model: "P6203", cpu: "x H", adapter: 0, event: "dock", call: "pipeClient.setVornPowerMode", word: "balance", index: 1 },
            { tag: "graphics dock attached", model: "P6203", cpu: "x H", adapter: 0, event: "graphicscirra", call: "pipeClient.setVornPowerMode", word: "balance", index: 1 },
            { tag: "adapter removed", model: "P6203", cpu: "x H", adapter: 1, event: "removed", call: "pipeClient.setVornPowerMode", word: "low", index: 2 },
            { tag: "adapter connected", model: "P6203", cpu: "x H", adapter: 0, event: "connected", call: "pipeClient.setVornPowerMode", word: "balance", index: 1 },
            { tag: "adapter removed, limits by the service", model: "P6203", cpu: "x H", adapter: 1, event: "removed", host: "hide", call: "pipeClient.setEcPowerMode", word: "low", index: 2 },
            { tag: "disconnected", model: "P6203", cpu: "x H", adapter: 1, event: "disconnected", before: "zuno" },
            { tag: "the same accessory again", model: "P6203", cpu: "x H", adapter: 1, event: "zuno", before: "zuno" },
            { tag: "zuno at the start", model: "P6203", cpu: "x H", adapter: 1, event: "zuno", before: "" },
            { tag: "dock on another model", model: "P6204", cpu: "x H", adapter: 1, event: "dock" },
            { tag: "adapter without zuno", model: "P6203", cpu: "x H", adapter: 1, event: "removed", noZuno: true },
        ]
    }

    function test_zuno_follows_the_adapter(data) {
        bench.answer("pipeClient.getConnectModelLink", data.before === undefined ? "disconnected" : data.before)
        const c = make(data.model, data.cpu)
        bench.answer("powerManager.getPowerAdapterStatusFirst", data.adapter)
        zunoBtn.visible = !data.noZuno
        pipeClient.getVornPowerModeResultSignal(data.host || "high")
        if (data.host === "hide")
            pipeClient.getEcPowerModeFirstResultSignal(0)
        clearCalls()
        switch (data.event) {
        case "removed": powerManager.powerAdapterRemoved(); break
        case "connected": powerManager.powerAdapterConnected(); break
        default: pipeClient.changeAccessoryType(data.event)
        }
        if (data.call === undefined) {
            compare(sent(), [])
            return
        }
        compare(sent(), [data.call, "pipeClient.settingFlagReset"], "no confirmation")
        compare(bench.args(data.call), [data.word])
        compare(c.dropdown.currentIndex, data.index)
        verify(!isOpen(c.dialog))
        verify(!c.dropdown.enabled)
        pipeClient.settingFlagResetSignal()
        verify(c.dropdown.enabled, "the reset timer unlocks it when no answer comes")
    }

    // Until the service has told whether the PC keeps a mode of its own, a
    // request of the card's own waits for it: on a PC that keeps none, the
    // preset's command would fail.
    function test_own_requests_wait_for_the_command_data() {
        return [
            { tag: "no mode of its own", host: "hide", call: "pipeClient.setEcPowerMode",
              sent: ["pipeClient.setEcPowerMode", "pipeClient.setPowerModeTypeFlag", "pipeClient.setEcPowerMode",
                     "pipeClient.settingFlagReset"] },
            { tag: "a mode of its own", host: "high", call: "pipeClient.setVornPowerMode",
              sent: ["pipeClient.setVornPowerMode", "pipeClient.settingFlagReset"] },
        ]
    }

    function test_own_requests_wait_for_the_command(data) {
        bench.answer("pipeClient.getConnectModelLink", "disconnected")
        const c = make("P6203", "x H")
        pipeClient.changeAccessoryType("dock")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        compare(sent(), [], "nothing before the service said which command applies")
        pipeClient.getVornPowerModeResultSignal(data.host)
        compare(sent(), data.sent)
        compare(bench.args(data.call), ["balance"])
        compare(c.dropdown.currentIndex, 1)
    }

    function test_mode_key_steps_through_the_modes() {
        const c = make("P6201", "x H")
        zunoFunctionSetting.powerChangedNext()
        compare(c.dropdown.currentIndex, 1)
        compare(bench.args("zunoFunctionSetting.updateWindowPopup"), ["balance"])
        compare(sent(), [], "nothing is sent before the first report")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        clearCalls()
        zunoFunctionSetting.powerChangedNext()
        compare(sent(), ["pipeClient.setEcPowerMode", "pipeClient.settingFlagReset"])
        compare(bench.args("pipeClient.setEcPowerMode"), ["low"])
        zunoFunctionSetting.powerChangedNext()
        compare(c.dropdown.currentIndex, 0, "the last entry steps to the first")
        verify(!isOpen(c.dialog), "no question for the mode key")
        compare(bench.args("pipeClient.setEcPowerMode"), ["high"], "also while locked")
        compare(bench.args("zunoFunctionSetting.updateWindowPopup"), ["high"])
        pipeClient.setEcPowerModeResultSignal("successed", "low")
        pipeClient.setEcPowerModeResultSignal("successed", "high")
        pick(c.dropdown, 1)
        pipeClient.setEcPowerModeResultSignal("successed", "balance")
        pick(c.dropdown, 0)
        tryCompare(c.dialog, "opened", true, 1000, "a user's pick of Performance still asks")
        answerDialog(c.dialog, false)
    }

    function test_shown_text_and_language() {
        const c = make("P6203", "x H")
        pipeClient.getVornPowerModeResultSignal("low")
        compare(bench.args("zunoFunctionSetting.setPowerModeChanged"), ["Power-saving"])
        c.dropdown.currentIndex = 0
        appInfo.changeLang("Chinese")
        compare(c.dropdown.currentIndex, 2, "the confirmed entry returns")
        compare(bench.args("zunoFunctionSetting.setPowerModeChanged"), [langSetting.powerSavingMode])
        verify(langSetting.powerSavingMode !== "Power-saving")
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const c = make("P6201", "x H")
        pipeClient.getEcPowerModeFirstResultSignal(1)
        shoot(c.card, "PowerModeRec-" + data.tag)
        mouseClick(c.dropdown)
        tryCompare(c.dropdown.popup, "opened", true)
        compare(c.dropdown.popup.y, -18)
        shoot(c.card, "PowerModeRec-open-" + data.tag, 40)
        mouseClick(listEntry(c.dropdown, 0))
        tryCompare(c.dialog, "opened", true)
        shoot(testCase, "PowerModeRec-confirmation-" + data.tag, 0)
        answerDialog(c.dialog, false)
    }
}
