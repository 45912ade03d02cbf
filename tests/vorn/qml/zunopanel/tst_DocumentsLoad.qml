import QtQuick
import QtQuick.Layouts
import QtTest
import "qrc:/VornBench"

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

    Item {
        id: host
        width: 1100
        height: 620
    }

    function test_create_data() {
        return [
            // The accessory pages, their columns and cards.
            "VornDockComponent", "VornGraphicsComponent", "VornZunoComponent",
            "DockMenuExpander", "GraphicsMenuExpander", "ZunoMenuExpander", "CardColumn", "ColumnMcuVerRec",
            "DockDeviceInfoRec", "GraphicsInfoRec", "ZunoDeviceInfoRec",
            "DockProductDetailRec", "GraphicsDetailRec", "ZunoProductDetailRec", "ProductDetailCard",
            "DockLedRec", "GraphicsRGBRec", "GraphicsRGBSwitch", "ZunoFunctionSettingListRec",
            "ZunoLedRec", "ZunoCameraRec", "ZunoMicRec", "CustomOSD",
            // The Zuno settings panel.
            "ZunoSettingExpander", "ZunoSettingExpModeRec", "ZunoModeHotkeySection", "ZunoModeQuickStartSection",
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
        const document = component.createObject(host)
        verify(document !== null, data.name)
        wait(50)
        document.destroy()
        component.destroy()
    }
}
