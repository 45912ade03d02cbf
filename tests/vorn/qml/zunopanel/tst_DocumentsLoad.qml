import QtQuick
import QtQuick.Layouts
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

// Every document of the accessory pages and of the Zuno settings panel, made
// from the program's resources on the bench's stand-ins, loads and is created
// without a warning, the cards that no page places included. The two bases
// that only the pages and the information cards complete (AccessoryPage,
// AccessoryInfoCard) are made through them.
BenchCase {
    id: testCase
    name: "DocumentsLoad"

    // What the pages and the main window share with the documents they hold.
    property bool isEcPowerModeEnable: true
    property bool zunoSettingVisable: false
    StackLayout {
        id: switchMenuZunoSettingLayout
        Item {}
        Item {}
    }

    // What the main window holds for each accessory page, which the page
    // and its cards read: the page's records are found by the name
    // pageRecords, as inside a page.
    DockPageRecords { id: dockRecords }
    GraphicsPageRecords { id: graphicsRecords }
    ZunoPageRecords { id: zunoRecords }
    property QtObject pageRecords: null

    // The records each document reads, by the page it belongs to.
    function recordsOf(name) {
        return name.startsWith("Graphics") || name === "VornGraphicsComponent" ? graphicsRecords
             : name.startsWith("Zuno") || name === "VornZunoComponent" ? zunoRecords : dockRecords
    }

    // What a page sets on a card of its column.
    function given(name) {
        const records = recordsOf(name)
        const cards = {
            DockDeviceInfoRec: records.info, ZunoDeviceInfoRec: records.info,
            DockProductDetailRec: records.detail, GraphicsDetailRec: records.detail,
            ZunoProductDetailRec: records.detail, ProductDetailCard: records.detail,
            DockLedRec: records.led, GraphicsRGBRec: records.rgb,
            ZunoSettingExpModeRec: records.panel, ZunoModeHotkeySection: records.panel,
            ZunoModeQuickStartSection: records.panel, ZunoSettingExpCopilotRec: records.panel,
        }
        if (name.startsWith("Vorn") && name.endsWith("Component"))
            return { pageRecords: records }
        if (name === "GraphicsInfoRec")
            return { graphicsRecord: records.info }
        return name in cards ? { record: cards[name] } : {}
    }

    Item {
        id: host
        width: 1100
        height: 620
    }

    function test_create_data() {
        return [
            // The accessory pages, their columns and cards.
            "VornDockComponent", "VornGraphicsComponent", "VornZunoComponent",
            "DockPageRecords", "GraphicsPageRecords", "ZunoPageRecords",
            "DockMenuExpander", "GraphicsMenuExpander", "ZunoMenuExpander", "CardColumn", "ColumnMcuVerRec",
            "DockDeviceInfoRec", "GraphicsInfoRec", "ZunoDeviceInfoRec",
            "DockProductDetailRec", "GraphicsDetailRec", "ZunoProductDetailRec", "ProductDetailCard",
            "DockLedRec", "GraphicsRGBRec", "GraphicsRGBSwitch", "ZunoFunctionSettingListRec",
            "ZunoLedRec", "ZunoCameraRec", "ZunoMicRec", "CustomOSD",
            // The Zuno settings panel.
            "ZunoSettingExpander", "ZunoPanelRecord", "ZunoSettingExpModeRec", "ZunoModeHotkeySection", "ZunoModeQuickStartSection",
            "ZunoSettingTextRow", "ZunoSettingExpModeAppPopup", "ZunoSettingExpCopilotRec",
            "ZunoSettingExpBrightnessRec", "ZunoSettingRowCard", "ZunoStateSwitch", "ZunoFunctionSettingRec",
            "ZunoFunctionCopilotDropdown", "ZunoFunctionHotkeyDropdown", "ZunoSettingExpKeyboardRec",
            "ZunoSettingExpScreenRec",
        ].map(name => ({ tag: name, name: name }))
    }

    function prepare() {
        dataPath = bench.installationFolder + "/load_start_config.ini"
        bench.answer("vornWebClient.isImageValid", true)
    }

    function test_create(data) {
        const component = Qt.createComponent("qrc:/Vorn/component/" + data.name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        pageRecords = recordsOf(data.name)
        const document = component.createObject(host, given(data.name))
        verify(document !== null, data.name)
        wait(50)
        document.destroy()
        component.destroy()
    }
}
