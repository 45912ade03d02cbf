import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

// The cards and drop-downs that no document places: built with the panel and
// behaving as they are meant to when created.
BenchCase {
    id: testCase
    name: "ZunoSpareCards"

    Component { id: functionComponent; ZunoFunctionSettingRec { x: 20; y: 20 } }
    Component { id: keyboardComponent; ZunoSettingExpKeyboardRec { x: 20; y: 20 } }
    Component { id: screenComponent; ZunoSettingExpScreenRec { x: 20; y: 20 } }
    Component {
        id: dropdownsComponent
        Item {
            property alias copilot: copilot
            property alias hotkey: hotkey
            x: 20
            y: 300
            width: 200
            height: 40
            ZunoFunctionCopilotDropdown { id: copilot; x: 0 }
            ZunoFunctionHotkeyDropdown { id: hotkey; x: 100 }
        }
    }

    function pick(dropdown, index) {
        mouseClick(dropdown)
        mouseClick(listEntry(dropdown, index))
        tryCompare(dropdown.popup, "visible", false)
    }

    function test_function_card_opens_and_closes_all_sections() {
        const card = createTemporaryObject(functionComponent, testCase)
        compare([card.width, card.height, card.implicitHeight], [436, 70, 70])
        compare([card.mcuName, card.mcuModel, card.zunoSNCode], ["Vorn Zuno", "D5302", "default"])
        const arrow = findChild(card, "zunoDevInfoPath")
        userOpened = true
        mouseClick(card, 200, 35)
        compare(userOpened, false)
        tryCompare(card, "height", 456)
        verify(arrow.source.toString().endsWith("pathUp.svg"))
        for (const flag of ["isVisibleMode", "isVisibleCopilot", "isVisibleScreen", "isVisibleLight", "isVisibleKeypad"])
            verify(card[flag], flag)
        card.isVisibleScreen = false
        tryCompare(card, "height", 386, 5000, "a cleared section leaves the card")
        compare(findChild(card, "idLight").y, 140, "the light section follows the Copilot section")
        mouseClick(card, 200, 35)
        compare(card.height, 70)
        verify(arrow.source.toString().endsWith("pathDown.svg"))
        mouseClick(card, 200, 35)
        tryCompare(card, "height", 456, 5000, "all five again")
    }

    function test_function_card_switches_and_slider_store_nothing() {
        const card = createTemporaryObject(functionComponent, testCase)
        mouseClick(card, 200, 35)
        tryCompare(card, "height", 456)
        const screenSwitch = findChild(card, "smartChargeSwitch")
        userOpened = true
        mouseClick(screenSwitch)
        verify(screenSwitch.selected)
        compare(findChild(screenSwitch, "stateSwitchText").text, "On")
        compare(userOpened, true, "a click on a switch leaves the user menu's flag")
        mouseClick(findChild(card, "keypadSwitch"))
        mouseClick(findChild(card, "lightSlider"), 10, 10)
        compare(bench.calls("zunoFunctionSetting.set"), [], "they store nothing")
        mouseClick(findChild(card, "idLight"), 150, 60)
        compare(userOpened, false, "a click on the free part of a section")
    }

    function test_function_card_product_data_data() {
        return [
            { tag: "start-up Zuno entry", result: 2, code: "4", name: "Zuno X", model: "D9" },
            { tag: "language update of the Zuno", result: 1, code: "4", name: "Zuno X", model: "D5302" },
            { tag: "language update of the dock", result: 1, code: "1", name: "Vorn Zuno", model: "D5302",
              log: "detail_test: arrayValue: Not found accessoryCode: 1. Zuno title language update failed !" },
            { tag: "start-up dock entry", result: 2, code: "1", name: "Vorn Zuno", model: "D5302" },
            { tag: "host data", result: 3, code: "4", name: "Vorn Zuno", model: "D5302" },
        ]
    }

    function test_function_card_product_data(data) {
        const card = createTemporaryObject(functionComponent, testCase)
        bench.answer("productUpdateData.accessoryCode", data.code)
        bench.answer("productUpdateData.accessoryName", "Zuno X")
        bench.answer("productUpdateData.accessoryModel", "D9")
        vornWebClient.productInfoUpdateResult(data.result)
        compare([card.mcuName, card.mcuModel], [data.name, data.model])
        pipeClient.getVornZunoSnCodeResultSignal("0123456789ABCD")
        compare(card.zunoSNCode, "0123456789ABCD")
    }

    function test_copilot_dropdown_data() {
        return [
            { tag: "stored 1", stored: 1, shown: "Right-Ctrl" },
            { tag: "stored 7 shows Copilot", stored: 7, shown: "Copilot" },
        ]
    }

    function test_copilot_dropdown(data) {
        bench.answer("zunoFunctionSetting.getCopilotKeyState", data.stored)
        const dropdowns = createTemporaryObject(dropdownsComponent, testCase)
        compare([dropdowns.copilot.width, dropdowns.copilot.popupWidth, dropdowns.copilot.popupHeight], [90, 128, 74])
        compare(dropdowns.copilot.displayText, data.shown)
        compare(bench.calls("zunoFunctionSetting.set"), [], "the stored value stays")
        pick(dropdowns.copilot, 1)
        compare(bench.args("zunoFunctionSetting.setCopilotKeyState"), [1])
    }

    function test_hotkey_dropdown_stores_the_mode_key_function() {
        bench.answer("zunoFunctionSetting.getModeKeyState", 2)
        const dropdown = createTemporaryObject(dropdownsComponent, testCase).hotkey
        compare(dropdown.displayText, "模式键", "it starts on the mode key, whatever is stored")
        compare([dropdown.width, dropdown.popupWidth, dropdown.popupHeight], [90, 128, 110])
        pick(dropdown, 2)
        compare(bench.args("zunoFunctionSetting.setModeKeyState"), [2])
    }

    function test_keyboard_card_data() {
        return [
            { tag: "off", stored: -1, on: false, state: "Close", entry: "5分钟" },
            { tag: "always", stored: 3, on: true, state: "On", entry: "一直" },
        ]
    }

    function test_keyboard_card(data) {
        bench.answer("zunoFunctionSetting.getWakeUpStatus", data.stored)
        const card = createTemporaryObject(keyboardComponent, testCase)
        const wakeUpSwitch = card.wakeUpSwitch
        const arrow = findChild(card, "wakeUpArrow")
        compare(wakeUpSwitch.selected, data.on)
        compare(findChild(wakeUpSwitch, "stateSwitchText").text, data.state)
        compare(arrow.visible, data.on)
        compare(card.wakeUpDropdown.displayText, data.entry)
        compare(wakeUpSwitch.x + wakeUpSwitch.width, data.on ? 436 - 30 - 12 - 20 : 436 - 30)
        verify(!card.isExpand, "folded from the start")
        mouseClick(card, 200, 20)
        compare(card.isExpand, data.on, "the title unfolds only while the switch is on")
        compare(bench.calls("zunoFunctionSetting.set"), [])
    }

    function test_keyboard_card_switch_and_times() {
        bench.answer("zunoFunctionSetting.getWakeUpStatus", -1)
        const card = createTemporaryObject(keyboardComponent, testCase)
        const folded = card.height
        mouseClick(card.wakeUpSwitch.toggle)
        compare(bench.args("zunoFunctionSetting.setWakeUpStatus"), [3])
        verify(card.isExpand)
        compare(card.height, folded + 70)
        compare(card.wakeUpDropdown.displayText, "5分钟", "the drop-down does not follow the switch")
        pick(card.wakeUpDropdown, 1)
        compare(bench.args("zunoFunctionSetting.setWakeUpStatus"), [1])
        mouseClick(card.wakeUpSwitch.toggle)
        compare(bench.args("zunoFunctionSetting.setWakeUpStatus"), [-1])
        verify(!card.isExpand)
        verify(!findChild(card, "wakeUpArrow").visible)
    }

    function test_screen_card() {
        bench.answer("zunoFunctionSetting.getScreenRotationState", true)
        const card = createTemporaryObject(screenComponent, testCase)
        const rotation = card.rotationSwitch
        verify(rotation.selected)
        compare(findChild(card, "cardTitle").text, "Lock Rotation")
        mouseClick(rotation.toggle)
        mouseClick(rotation.toggle)
        compare(bench.calls("zunoFunctionSetting.setScreenRotationState").length, 2)
        compare(bench.args("zunoFunctionSetting.setScreenRotationState", 0), [false])
        compare(bench.args("zunoFunctionSetting.setScreenRotationState", 1), [true])
        bench.answer("zunoFunctionSetting.getScreenRotationState", false)
        card.visible = false
        verify(!rotation.selected, "hiding reads the setting again")
        bench.answer("zunoFunctionSetting.getScreenRotationState", true)
        card.visible = true
        verify(rotation.selected, "and so does showing")
        userOpened = true
        mouseClick(findChild(card, "stateSwitchText"))
        compare(userOpened, false)
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const card = createTemporaryObject(functionComponent, testCase)
        mouseClick(card, 200, 35)
        tryCompare(card, "height", 456)
        shoot(card, "ZunoFunctionSettingRec-" + data.tag)
        card.destroy()
        bench.answer("zunoFunctionSetting.getWakeUpStatus", 2)
        const keyboard = createTemporaryObject(keyboardComponent, testCase)
        mouseClick(keyboard, 200, 20)
        shoot(keyboard, "ZunoSettingExpKeyboardRec-" + data.tag)
        keyboard.destroy()
        shoot(createTemporaryObject(screenComponent, testCase), "ZunoSettingExpScreenRec-" + data.tag)
    }
}
