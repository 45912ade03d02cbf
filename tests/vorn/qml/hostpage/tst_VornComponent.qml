import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "VornComponent"

    // What the main window shares with the page's cards.
    property int ecPowerModeStatus: 0
    property bool isEcPowerModeEnable: true
    Item { id: zunoBtn; visible: false }

    // The main window's place of the PC's page: its content less the tab bar.
    Component {
        id: placeComponent
        Rectangle {
            property alias page: page
            width: 1100
            height: 700 - 35 - 80
            color: "#F2F3F4"
            VornComponent { id: page }
        }
    }

    function prepare() {
        ecPowerModeStatus = 0
        isEcPowerModeEnable = true
        zunoBtn.visible = false
        dataPath = bench.installationFolder + "/start_config-" + Math.random().toString(36).slice(2) + ".ini"
        bench.answer("deviceInfos.getAccessoryCodeForQml", "255")
        bench.answer("deviceInfos.getProductModel", "P6203")
        bench.answer("powerManager.getBatteryLevelFirst", 76)
        bench.answer("powerManager.getPowerAdapterStatusFirst", 1)
    }

    readonly property string builtIn: "../Resources/Vorn.webp"

    function pictureOf(page) {
        return String(find(page, "edgeImage").source)
    }

    function place() {
        return createTemporaryObject(placeComponent, testCase)
    }

    function find(page, name) {
        const item = findChild(page, name)
        verify(item !== null, name)
        return item
    }

    function hostData(model, abbreviation, picture) {
        bench.answer("hostUpdateData.hostModel", model)
        bench.answer("hostUpdateData.hostAbbreviation", abbreviation)
        bench.answer("hostUpdateData.hostImagePath", picture)
        vornWebClient.productInfoUpdateResult(3)
    }

    function test_first_start_stores_the_defaults() {
        const page = place().page
        compare(find(page, "vornText").text, "Vorn")
        compare(pictureOf(page), builtIn)
        tryCompare(find(page, "edgeImage"), "status", Image.Ready)
        compare(bench.count("vornWebClient.isImageValid"), 0, "the built-in picture needs no check")
    }

    function test_name_and_picture_persist_across_two_loads() {
        const picture = bench.installationFolder + "/function/Image/ProductImage/P6203.webp"
        verify(bench.makePicture(picture, 500, 400, "#4A6D8C"))
        let holder = place()
        hostData("P6203", "Vorn Alto", picture)
        compare(find(holder.page, "vornText").text, "Vorn Alto")
        compare(pictureOf(holder.page), "file://" + picture)
        holder.destroy()
        wait(0)

        bench.answer("vornWebClient.isImageValid", true)
        holder = place()
        compare(find(holder.page, "vornText").text, "Vorn Alto")
        compare(pictureOf(holder.page), "file://" + picture)
        compare(bench.args("vornWebClient.isImageValid"), [picture], "the local file the stored URL names")
        tryCompare(find(holder.page, "edgeImage"), "status", Image.Ready)
        holder.destroy()
        wait(0)

        bench.answer("vornWebClient.isImageValid", false)
        holder = place()
        compare(find(holder.page, "vornText").text, "Vorn Alto", "the title stays")
        compare(pictureOf(holder.page), builtIn)
    }

    function test_host_data_data() {
        return [
            { tag: "other model", model: "P6201", picture: "/x.webp", title: "Vorn", image: "../Resources/Vorn.webp" },
            { tag: "letter case", model: "p6203", picture: "/x.webp", title: "Vorn", image: "../Resources/Vorn.webp" },
            { tag: "no picture", model: "P6203", picture: "", title: "Alto", image: "../Resources/Vorn.webp" },
        ]
    }

    function test_host_data(data) {
        const page = place().page
        hostData(data.model, "Alto", data.picture)
        vornWebClient.productInfoUpdateResult(0)
        compare(find(page, "vornText").text, data.title)
        compare(pictureOf(page), data.image)
    }

    function test_battery_indicator_follows_the_accessory() {
        let page = place().page
        verify(find(page, "batteryLevelComponent").visible)
        verify(!find(page, "vornEcBatteryLevelComponent").visible)
        pipeClient.changeAccessoryType("zuno")
        verify(!find(page, "batteryLevelComponent").visible)
        verify(find(page, "vornEcBatteryLevelComponent").visible)
        pipeClient.changeAccessoryType("disconnected")
        verify(find(page, "batteryLevelComponent").visible)
        bench.answer("pipeClient.getConnectModelLink", "zuno")
        page = place().page
        verify(find(page, "vornEcBatteryLevelComponent").visible)
    }

    function test_strip_width_and_picture_fading_data() {
        return [
            { tag: "1099", width: 1099, strip: 502, opacity: 1 },
            { tag: "1100", width: 1100, strip: 552, opacity: 1 },
            { tag: "1300", width: 1300, strip: 752, opacity: 1 },
            { tag: "700", width: 700, strip: 502, opacity: 1 },
            { tag: "620", width: 620, strip: 502, opacity: 0.5 },
            { tag: "560", width: 560, strip: 502, opacity: 0 },
        ]
    }

    function test_strip_width_and_picture_fading(data) {
        const holder = place()
        holder.width = data.width
        compare(find(holder.page, "recommandBand").width, data.strip)
        compare(find(holder.page, "edgeImage").opacity, data.opacity)
        const panel = find(holder.page, "picturePanel")
        compare([panel.x, panel.y, panel.width], [509, 70, data.width - 509])
        compare(panel.y + panel.height, find(holder.page, "recommandBand").y)
    }

    function test_card_column() {
        const page = place().page
        const column = find(page, "cardColumn")
        compare(column.width, 436)
        compare(find(page, "menuItem").width, 466)
        const order = ["deviceInfoRec", "noPowModeRec", "smartChargingRec", "deviceUpdateRec", "helpSupportRec"]
        for (let i = 1; i < order.length; ++i)
            verify(find(page, order[i - 1]).y < find(page, order[i]).y, order[i])
        verify(!find(page, "powModeRec").visible, "until the service reports a power mode")
        const below = find(page, "noPowModeRec")
        tryVerify(() => find(page, "smartChargingRec").y === below.y + below.height + column.rowSpacing, 1000,
                  "a hidden card takes no room")
    }

    // The Vorn Brio has no driver card: the update card follows smart
    // charging directly; on the other models the driver card stands between.
    function test_driver_card_by_model_data() {
        return [ { tag: "Vorn Brio", brio: 1, driverCard: false, below: "smartChargingRec" },
                 { tag: "other models", brio: 0, driverCard: true, below: "driverListRec" } ]
    }

    function test_driver_card_by_model(data) {
        bench.answer("deviceInfos.isDeviceVornBrio", data.brio)
        const page = place().page
        const column = find(page, "cardColumn")
        compare(find(page, "driverListRec").visible, data.driverCard)
        const above = find(page, data.below)
        tryVerify(() => find(page, "deviceUpdateRec").y === above.y + above.height + column.rowSpacing, 1000,
                  "the update card right under " + data.below)
        if (data.driverCard)
            compare(above.y, find(page, "smartChargingRec").y + find(page, "smartChargingRec").height + column.rowSpacing)
    }

    function test_driver_page_breadcrumb_back() {
        const page = place().page
        userOpened = true
        mouseClick(find(page, "vornText"))
        compare(userOpened, true, "the title takes no click while the cards show")
        page.driverUpdateVisable = true
        find(page, "switchMenuDriverLayout").currentIndex = 1
        compare(String(find(page, "vornText").color), "#80333333", "greyed")
        mouseClick(find(page, "vornText"))
        compare(userOpened, false)
        compare(page.driverUpdateVisable, false)
        compare(find(page, "switchMenuDriverLayout").currentIndex, 0)
    }

    // The cards' pop-ups are made at their first opening, not with the page.
    function test_card_pop_ups_wait_for_their_first_opening() {
        const page = place().page
        const made = ["confirmDialog", "recommandPopup", "ecUpdateFailed", "biosUpdateEorrorPopup", "ecPopup", "biosPopup"]
                         .filter(name => findChild(page, name) !== null)
        compare(made, [], "made with the page")
    }

    // Every text drawn under an item, however deep.
    function textsUnder(item) {
        let texts = item instanceof Text ? [item.text] : []
        for (let i = 0; i < item.children.length; ++i)
            texts = texts.concat(textsUnder(item.children[i]))
        if (item.contentItem && item.contentItem !== item)
            texts = texts.concat(textsUnder(item.contentItem))
        return texts
    }

    // The driver page's view is made at its first showing, then kept; its
    // list runs from the start, so that what arrived before shows at once.
    function test_driver_page_made_at_its_first_showing() {
        const page = place().page
        for (const name of ["driverList", "updateDriverButton", "exitWindows", "driverErrorPopup"])
            compare(findChild(page, name), null, name + " made before the driver page is shown")
        compare(bench.count("Driverlist.getDriverVersionThread") + bench.count("Driverlist.getVornDriverVersionThread"), 19,
                "every version is asked for at the start")
        Driverlist.returnDriverVersion("Intel(R) Arc(TM) Graphics", "31.0.1")
        vornWebClient.enableDriverUpdateButton()
        vornWebClient.hasNewDeviceDriver("Intel Graphics Driver", "32.0.2")

        mouseClick(find(page, "driverListRec"))
        compare([page.driverUpdateVisable, find(page, "switchMenuDriverLayout").currentIndex], [true, 1])
        const list = find(page, "driverList")
        tryVerify(() => textsUnder(list).includes("Current 31.0.1"), 1000, "the version that came before")
        verify(textsUnder(list).includes("New 32.0.2"), "the update that came before")
        compare(find(page, "driverUpdateNumText").text, " 1 update available")
        const button = find(list, "driverUpdateButton")
        compare([button.text, String(button.color)], ["Update Now", "#1e95d4"])

        mouseClick(find(page, "vornText"))
        vornWebClient.noNewDeviceDriver("Intel Graphics Driver")
        mouseClick(find(page, "driverListRec"))
        compare(find(page, "driverList"), list, "the same view, kept")
        tryVerify(() => textsUnder(list).includes("You're up to date"), 1000, "what came while it was hidden")
        compare(find(page, "driverUpdateNumText").text, " 0 update available")
    }

    // A pop-up of the hidden driver page opens over the cards; its install
    // choice brings the page, made only then, to the front.
    function test_pop_up_of_the_hidden_driver_page() {
        bench.answer("pipeClient.getConnectModelLink", "graphics")
        bench.answer("Driverlist.checkForIntelAndBasicDisplayAdapter", true)
        const page = place().page
        Driverlist.returnDriverVersion("NVIDIA Geforce RTX 4060 Ti", "Not found")
        const popup = find(page, "driverErrorPopup")
        tryCompare(popup, "opened", true)
        compare(findChild(page, "driverList"), null, "the page itself is not made for it")
        popup.abrodDownLoad()
        compare([page.driverUpdateVisable, find(page, "switchMenuDriverLayout").currentIndex], [true, 1])
        verify(find(page, "driverList").visible)
        compare(bench.args("vornWebClient.driverUpdateRequestThread"), ["NVIDIA Geforce RTX 4060 Ti", "Not found"])
        tryCompare(popup, "visible", false)
    }

    function test_whole_page_data() {
        return [{ tag: "English", language: "Armenian" }, { tag: "Chinese", language: "Chinese" }]
    }

    // The page as the main window shows it, with real cards and products.
    function test_whole_page(data) {
        bench.useLanguage(data.language)
        bench.answer("deviceInfos.getProductName", "Vorn Alto")
        bench.answer("deviceInfos.getProcessor", "Intel i7-12700H")
        const picture = bench.installationFolder + "/function/Image/ProductImage/P6203.webp"
        verify(bench.makePicture(picture, 500, 400, "#5D7387"))
        const holder = place()
        const page = holder.page
        hostData("P6203", "Vorn Alto", picture)
        const colours = ["#E0B050", "#50A0E0", "#70C070"]
        for (let i = 0; i < colours.length; ++i) {
            const image = bench.installationFolder + "/function/Image/RecommandImage/R" + i + ".webp"
            verify(bench.makePicture(image, 160, 160, colours[i]))
            bench.answer("recommendUpdateData.getModel", "R" + i)
            bench.answer("recommendUpdateData.getName", "Product " + i)
            bench.answer("recommendUpdateData.getImagePath", image)
            bench.answer("recommendUpdateData.getSortNo", i)
            bench.answer("recommendUpdateData.getVisibleFlag", 1)
            bench.answer("recommendUpdateData.getCode", "")
            vornWebClient.recommandInfoUpdateResult(2)
        }
        pipeClient.getVornPowerModeResultSignal("balance")
        verify(find(page, "recommandStrip").visible)
        tryCompare(find(page, "edgeImage"), "status", Image.Ready)
        holder.y = 35
        shoot(testCase, "VornComponent-" + data.tag, 0)
        find(page, "scrollView").contentItem.contentY = 300
        waitForItemPolished(find(page, "cardColumn"))
        mouseClick(find(page, "helpSupRec"))
        verify(find(page, "helpSupportRec").expand)
        shoot(testCase, "VornComponent-help-" + data.tag, 0)
    }
}
