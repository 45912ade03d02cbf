import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "DeviceTabBarComponent"

    // What the main window holds for its tab buttons.
    property bool vornTabBtnChecked: true
    property bool dockTabBtnChecked: false
    property bool graphicsTabBtnChecked: false
    QtObject { id: vornSettings; property string vornTabText: "Vorn Alto"; property string vornTabImagePath: "qrc:/Vorn/Resources/vorninfor.svg" }
    QtObject { id: dockSettings; property string dockTabText: "Vorn Dock"; property string dockTabImagePath: "qrc:/Vorn/Resources/powerMode.svg" }
    QtObject { id: graphicsSettings; property string graphicsTabText: "Vorn Graphics"; property string graphicsTabImagePath: "qrc:/Vorn/Resources/battery.svg" }

    Component {
        id: barComponent
        Item {
            x: 20
            y: 20
            width: 300
            height: 220
            DeviceTabBarComponent {}
        }
    }

    function prepare() {
        vornSettings.vornTabText = "Vorn Alto"
        dockSettings.dockTabText = "Vorn Dock"
        graphicsSettings.graphicsTabText = "Vorn Graphics"
        bench.answer("powerManager.getPowerAdapterStatusFirst", 1)
        bench.answer("powerManager.getBatteryLevelFirst", 80)
    }

    function make() {
        const host = createTemporaryObject(barComponent, testCase)
        const bar = host.children[0]
        const list = findChild(bar, "deviceTabList")
        tryVerify(() => list.itemAtIndex(2) !== null, 1000, "all three buttons are made")
        return { host: host, bar: bar, list: list }
    }

    function states(list) {
        const looks = []
        for (let i = 0; i < 3; ++i) {
            const button = list.itemAtIndex(i)
            looks.push(button.tabChecked ? "checked" : "unchecked")
        }
        return looks
    }

    function test_buttons_from_the_main_window() {
        const t = make()
        compare(t.list.count, 3)
        const texts = []
        for (let i = 0; i < 3; ++i) {
            const button = t.list.itemAtIndex(i)
            compare([button.width, button.height], [273, 66])
            texts.push(button.tabBtnText)
        }
        compare(texts, ["Vorn Alto", "Vorn Dock", "Vorn Graphics"])
        const pc = t.list.itemAtIndex(0)
        const dock = t.list.itemAtIndex(1)
        compare(pc.background.color, "#f2f3f4")
        compare([pc.background.border.color.toString(), pc.background.border.width], ["#1e95d4", 2])
        compare(dock.background.color, "#d3dbdf")
        compare([dock.background.border.color.toString(), dock.background.border.width], ["#b1b1b1", 1])
        compare(pc.children[2].visible, true, "only the PC's button shows its battery")
        compare(dock.children[2].visible, false)
        compare(t.list.itemAtIndex(2).children[2].visible, false)
        compare(t.list.itemAtIndex(1).y, 66, "no spacing")
        shoot(t.host, "DeviceTabBarComponent-en", 4)
        bench.useLanguage("Chinese")
        shoot(t.host, "DeviceTabBarComponent-zh", 4)
    }

    function test_update_check_status_data() {
        return [
            { tag: "dock checked", name: "dockBtn", status: true, looks: ["unchecked", "checked", "unchecked"] },
            { tag: "dock unchecked", name: "dockBtn", status: false, looks: ["checked", "unchecked", "checked"] },
            { tag: "no such button", name: "DockBtn", status: true, looks: ["unchecked", "unchecked", "unchecked"] },
        ]
    }

    function test_update_check_status(data) {
        const t = make()
        t.bar.updateTabBtnCheckStatus(data.name, data.status)
        compare(states(t.list), data.looks)
    }

    function test_click_only_clears_userOpened() {
        const t = make()
        userOpened = true
        mouseClick(t.list.itemAtIndex(1))
        compare(userOpened, false)
        compare(states(t.list), ["checked", "unchecked", "unchecked"])
    }

    // The names are the service's abbreviations: markup in them stays text.
    function test_names_are_plain_text() {
        vornSettings.vornTabText = "<b>Alto</b>"
        dockSettings.dockTabText = "<i>Dock</i>"
        graphicsSettings.graphicsTabText = "<u>Graphics</u>"
        const t = make()
        const shown = []
        for (let i = 0; i < 3; ++i) {
            const text = t.list.itemAtIndex(i).children[1]
            shown.push([text.text, text.textFormat])
        }
        compare(shown, [["<b>Alto</b>", Text.PlainText], ["<i>Dock</i>", Text.PlainText],
                        ["<u>Graphics</u>", Text.PlainText]])
    }
}
