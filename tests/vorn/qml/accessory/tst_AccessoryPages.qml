import QtQuick
import QtTest
import Qt.labs.settings
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "AccessoryPages"

    // The root window's path of the start configuration.
    property string dataPath: ""
    // The main window's, which the firmware card reads.
    property bool isEcPowerModeEnable: true
    property int files: 0

    Component {
        id: pageHost
        Item {
            property alias loader: loader
            width: 1100
            height: 620
            Loader { id: loader; anchors.fill: parent }
        }
    }

    Component { id: dockPage; VornDockComponent { pageRecords: DockPageRecords {} } }
    Component { id: graphicsPage; VornGraphicsComponent { pageRecords: GraphicsPageRecords {} } }
    Component { id: zunoPage; VornZunoComponent { pageRecords: ZunoPageRecords {} } }
    Component { id: settingsComponent; Settings {} }

    // A picture on disk, as a downloaded one would be.
    readonly property string downloaded: Qt.resolvedUrl("../../../../vorn/qml/Resources/VornGraphics.webp").toString()

    readonly property var kinds: ({
        dock: { page: dockPage, group: "DockData", key: "dockText", title: "Vorn Dock", picture: "../Resources/VornDock.webp" },
        graphics: { page: graphicsPage, group: "GraphicsData", key: "graphicsText", title: "Vorn Graphics", picture: "../Resources/VornGraphics.webp" },
        zuno: { page: zunoPage, group: "ZunoData", key: "zunoText", title: "Vorn Zuno", picture: "../Resources/vornZuno.webp" },
    })

    function prepare() {
        files += 1
        dataPath = bench.installationFolder + "/start_config_" + files + ".ini"
        bench.answer("powerManager.getPowerAdapterStatusFirst", 1)
        bench.answer("powerManager.getBatteryLevelFirst", 64)
        bench.answer("vornWebClient.isImageValid", true)
    }

    function storeGroup(group, values) {
        const settings = settingsComponent.createObject(testCase, { fileName: dataPath, category: group })
        for (const key in values)
            settings.setValue(key, values[key])
        settings.destroy()
    }

    function open(kind, width) {
        const host = createTemporaryObject(pageHost, testCase, { width: width === undefined ? 1100 : width })
        host.loader.sourceComponent = kinds[kind].page
        return host.loader.item
    }

    function picture(page) {
        return findChild(page, "stationImage")
    }

    function test_first_start_stores_the_built_in_values_data() {
        return [ { tag: "dock", kind: "dock" }, { tag: "graphics", kind: "graphics" }, { tag: "zuno", kind: "zuno" } ]
    }

    function test_first_start_stores_the_built_in_values(data) {
        const page = open(data.kind)
        compare(page.storedTitle, kinds[data.kind].title)
        compare(findChild(page, "pageTitle").text, kinds[data.kind].title)
        compare(page.storedPicture, kinds[data.kind].picture)
        tryCompare(picture(page), "status", Image.Ready)
        compare(bench.count("vornWebClient.isImageValid"), 0, "nothing stored to check yet")
        const settings = settingsComponent.createObject(testCase, { fileName: dataPath, category: kinds[data.kind].group })
        compare(settings.value(kinds[data.kind].key), kinds[data.kind].title)
        settings.destroy()
    }

    // A page beside the one shown has no size until it is chosen.
    function test_picture_decoded_at_the_size_shown_data() {
        return [ { tag: "dock", kind: "dock" }, { tag: "graphics", kind: "graphics" }, { tag: "zuno", kind: "zuno" } ]
    }

    function test_picture_decoded_at_the_size_shown(data) {
        const page = open(data.kind, 0)
        const image = picture(page)
        wait(200)
        verify(image.status !== Image.Loading, "nothing left to decode")
        verify(image.implicitWidth <= 0, "decoded " + image.implicitWidth + " wide for a page without room")
        page.parent.parent.width = 1100
        tryCompare(image, "status", Image.Ready)
        // About the size shown: fitting it, not the picture's own size.
        verify(image.implicitWidth > 0 && image.implicitWidth <= 1.25 * image.width,
               "decoded " + image.implicitWidth + " wide for " + image.width)
        verify(image.implicitHeight <= 1.25 * image.height,
               "decoded " + image.implicitHeight + " high for " + image.height)
    }

    function test_stored_picture_checked_at_start_data() {
        return [
            { tag: "valid", valid: true, kept: true },
            { tag: "file gone", valid: false, kept: false },
        ]
    }

    function test_stored_picture_checked_at_start(data) {
        storeGroup("GraphicsData", { graphicsText: "Graphics X", imagePath: downloaded })
        bench.answer("vornWebClient.isImageValid", data.valid)
        const page = open("graphics")
        compare(bench.args("vornWebClient.isImageValid"), [downloaded.substring("file://".length)])
        compare(page.storedTitle, "Graphics X", "the title stays either way")
        compare(page.storedPicture, data.kept ? downloaded : "../Resources/VornGraphics.webp")
        tryCompare(picture(page), "status", Image.Ready)
    }

    function test_start_up_product_data_data() {
        return [
            { tag: "dock entry reaches the dock page", code: "1", link: "",
              titles: { dock: "Dock S", graphics: "Vorn Graphics", zuno: "Vorn Zuno" } },
            { tag: "code 5 with graphicscirra", code: "5", link: "graphicscirra",
              titles: { dock: "Vorn Dock", graphics: "Dock S", zuno: "Vorn Zuno" } },
            { tag: "code 5 with graphics", code: "5", link: "graphics",
              titles: { dock: "Vorn Dock", graphics: "Vorn Graphics", zuno: "Vorn Zuno" } },
            { tag: "zuno entry", code: "4", link: "dock",
              titles: { dock: "Vorn Dock", graphics: "Vorn Graphics", zuno: "Dock S" } },
        ]
    }

    function test_start_up_product_data(data) {
        bench.answer("pipeClient.getConnectModelLink", data.link)
        const pages = { dock: open("dock"), graphics: open("graphics"), zuno: open("zuno") }
        bench.answer("productUpdateData.accessoryCode", data.code)
        bench.answer("productUpdateData.accessoryAbbreviation", "Dock S")
        bench.answer("productUpdateData.accessoryName", "Product")
        const localPath = downloaded.substring("file://".length)
        bench.answer("productUpdateData.accessoryImagePath", localPath)
        vornWebClient.productInfoUpdateResult(1)
        vornWebClient.productInfoUpdateResult(3)
        vornWebClient.productInfoUpdateResult(0)
        for (const kind in pages)
            compare(pages[kind].storedTitle, kinds[kind].title, "only start-up results count")
        vornWebClient.productInfoUpdateResult(2)
        for (const kind in pages) {
            compare(pages[kind].storedTitle, data.titles[kind], kind)
            compare(pages[kind].storedPicture, data.titles[kind] === "Dock S" ? downloaded : kinds[kind].picture)
        }
    }

    function test_product_data_without_a_picture_data() {
        return [
            { tag: "dock takes its built-in picture", kind: "dock", code: "1", built: true },
            { tag: "zuno keeps the stored one", kind: "zuno", code: "4", built: false },
        ]
    }

    function test_product_data_without_a_picture(data) {
        storeGroup(kinds[data.kind].group, { imagePath: downloaded })
        const page = open(data.kind)
        bench.answer("productUpdateData.accessoryCode", data.code)
        bench.answer("productUpdateData.accessoryAbbreviation", "New")
        bench.answer("productUpdateData.accessoryImagePath", "")
        vornWebClient.productInfoUpdateResult(2)
        compare(page.storedTitle, "New")
        compare(page.storedPicture, data.built ? kinds[data.kind].picture : downloaded)
    }

    function test_picture_fades_with_the_width_data() {
        return [ { tag: "680", width: 680, opacity: 1 }, { tag: "620", width: 620, opacity: 0.5 },
                 { tag: "560", width: 560, opacity: 0 }, { tag: "1100", width: 1100, opacity: 1 } ]
    }

    function test_picture_fades_with_the_width(data) {
        const page = open("dock", data.width)
        compare(picture(page).opacity, data.opacity)
    }

    function test_settings_file_before_the_main_window_names_it() {
        dataPath = ""
        const installed = bench.installationFolder + "/start_config.ini"
        verify(bench.writeFile(installed, "[DockData]\ndockText=Stored Dock\nimagePath=../Resources/VornDock.webp\n"))
        const page = open("dock")
        compare(page.storedTitle, "Stored Dock", "the installation's start configuration, the file named later")
        dataPath = installed
        compare(page.storedTitle, "Stored Dock")
    }

    function test_zuno_settings_path_and_title_click() {
        const page = open("zuno")
        const title = findChild(page, "pageTitle")
        userOpened = true
        mouseClick(title)
        compare(userOpened, true, "the title does nothing while the cards are shown")
        page.zunoSettingVisable = true
        compare(title.color, "#80333333")
        verify(findChild(page, "settingPathText").visible)
        mouseClick(title)
        compare(userOpened, false)
        compare(page.zunoSettingVisable, false)
        verify(!findChild(page, "settingPathText").visible)
    }

    function test_gallery_data() {
        return [
            { tag: "dock-en", kind: "dock", language: "English" }, { tag: "dock-zh", kind: "dock", language: "Chinese" },
            { tag: "graphics-en", kind: "graphics", language: "English" }, { tag: "graphics-zh", kind: "graphics", language: "Chinese" },
            { tag: "zuno-en", kind: "zuno", language: "English" }, { tag: "zuno-zh", kind: "zuno", language: "Chinese" },
        ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        bench.answer("pipeClient.getConnectModelLink", data.kind === "graphics" ? "graphics" : data.kind)
        bench.answer("deviceInfos.getGraphicsType", "NVIDIA GeForce RTX 4060 8GB")
        const page = open(data.kind)
        pipeClient.dockLedStatusSignal("on")
        pipeClient.graphicsRGBStatusSignal("green")
        tryCompare(picture(page), "status", Image.Ready)
        shoot(page, "Page-" + data.tag, 0)
    }
}
