import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

// The settings column in the Zuno page: opened from the entry card, closed by
// the page title.
BenchCase {
    id: testCase
    name: "ZunoSettingExpander"

    // The main window's, which the firmware card reads.
    property bool isEcPowerModeEnable: true
    property int files: 0

    Component {
        id: pageHost
        Item {
            property alias page: page
            width: 1100
            height: 620
            VornZunoComponent { id: page; pageRecords: ZunoPageRecords {} }
        }
    }

    function prepare() {
        files += 1
        dataPath = bench.installationFolder + "/panel_start_config_" + files + ".ini"
        bench.answer("powerManager.getPowerAdapterStatusFirst", 1)
        bench.answer("powerManager.getBatteryLevelFirst", 64)
        bench.answer("vornWebClient.isImageValid", true)
    }

    function stack(page) {
        return findChild(page, "switchMenuZunoSettingLayout")
    }

    function test_entry_card_opens_the_column_and_the_title_closes_it() {
        const page = createTemporaryObject(pageHost, testCase).page
        const layout = stack(page)
        const panel = findChild(page, "zunoSettingExpander")
        verify(!panel.visible)
        const entry = findChild(page, "zunoFunctionSettingListRec")
        mouseClick(entry)
        verify(page.zunoSettingVisable)
        compare(layout.currentIndex, 1)
        tryCompare(panel, "visible", true)
        compare(panel.width, 466)
        const cards = ["zunoSettingExpModeRec", "zunoSettingExpCopilotRec", "zunoSettingExpBrightnessRec"].map(name => findChild(panel, name))
        let top = -1
        for (const card of cards) {
            compare(card.width, 436)
            verify(card.mapToItem(panel, 0, 0).y > top, "the cards stand in order")
            top = card.mapToItem(panel, 0, 0).y
        }
        verify(findChild(page, "zunoSettingExpKeyboardRec") === null, "the spare cards are not placed")
        mouseClick(findChild(page, "pageTitle"))
        verify(!page.zunoSettingVisable)
        compare(layout.currentIndex, 0)
    }

    function test_gallery_data() {
        return [
            { tag: "en", language: "English", lang: "Armenian", power: "Balanced" },
            { tag: "zh", language: "Chinese", lang: "Chinese", power: "均衡模式" },
        ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        currentLang = data.lang
        zunoFunctionSetting.currentPowerModeText = data.power
        bench.answer("zunoFunctionSetting.getModeKeyState", 1)
        bench.answer("zunoFunctionSetting.getHotkeyMenual", "LCtrl + D")
        const page = createTemporaryObject(pageHost, testCase).page
        mouseClick(findChild(page, "zunoFunctionSettingListRec"))
        pipeClient.zunoLedLightSignal(70)
        tryCompare(findChild(page, "stationImage"), "status", Image.Ready)
        shoot(page, "ZunoPage-settings-hotkey-" + data.tag, 0)
        const mode = findChild(page, "zunoSettingExpModeRec")
        mouseClick(mode.titleDropdown)
        mouseClick(listEntry(mode.titleDropdown, 2))
        tryCompare(mode.titleDropdown.popup, "visible", false)
        shoot(page, "ZunoPage-settings-quickstart-" + data.tag, 0)
    }
}
