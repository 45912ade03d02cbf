import QtQuick
import QtTest
import "qrc:/VornBench"

BenchCase {
    id: testCase
    name: "PrivacyPage"

    property var mainComponent: Qt.createComponent("qrc:/Vorn/Main.qml")

    // The root window at its first start with the privacy page loaded, the
    // network up or gone down since.
    function openPrivacyPage(connected) {
        bench.answer("appAutoRun.getPrivacyLoad", true)
        // Not a tenth restore: the window's first showing asks for no position.
        bench.answer("location.getAllowQmlPostLocation", 1)
        bench.answer("deviceInfos.getProductName", "Vorn Alto")
        bench.answer("deviceInfos.getProductModel", "P6203")
        const main = createTemporaryObject(mainComponent, testCase)
        tryCompare(main.contentItem, "width", main.width)
        requestServer.netConnected()
        main.dataLoadComplete()
        if (!connected)
            requestServer.netNotConnected()
        const page = findChild(main.contentItem, "loader").item
        verify(page, "the privacy page is loaded")
        return { main: main, page: page }
    }

    function test_opening_fixes_the_size_and_asks_for_a_position() {
        const shown = openPrivacyPage(true)
        compare([shown.main.minimumWidth, shown.main.maximumWidth], [1100, 1100])
        compare([shown.main.minimumHeight, shown.main.maximumHeight], [700, 700])
        compare(bench.count("location.getlocation"), 1)
        verify(!findChild(shown.page, "localCheckBox").checked)
        verify(!findChild(shown.page, "dataCheckBox").checked)
        waitForRendering(shown.main.contentItem)
        for (const language of ["English", "Chinese", "Japanese", "Korean"]) {
            bench.useLanguage(language)
            shoot(shown.main, "Privacy-" + language.toLowerCase())
        }
    }

    // The main window, loaded first, makes its own start-up calls.
    readonly property var mainWindowCalls: ["otaUpdater.checkFlagForGraphicsMcuUpdateBegin",
                                            "pipeClient.getVornBatteryNum", "pipeClient.getVornChargingStatus"]

    function test_start_button_order_data() {
        return [
            { tag: "online", connected: true, calls: mainWindowCalls.concat(["vornWebClient.productInfoRequestThread",
              "requestServer.setPrivacyLoaded", "appAutoRun.privacyStartButton", "pipeClient.getInitInfosSecond"]) },
            { tag: "offline", connected: false, calls: mainWindowCalls.concat(["requestServer.setPrivacyLoaded",
              "appAutoRun.privacyStartButton", "pipeClient.getInitInfosSecond"]) },
        ]
    }

    function test_start_button_order(data) {
        const shown = openPrivacyPage(data.connected)
        const before = bench.calls().length
        mouseClick(findChild(shown.page, "startButton"))
        // The page's and the main window's own calls; the device pages'
        // requests are theirs.
        const watched = [].concat(...test_start_button_order_data().map(row => row.calls))
        const made = bench.calls().slice(before).filter(call => watched.includes(call))
        compare(made, data.calls)
        if (data.connected)
            compare(bench.args("vornWebClient.productInfoRequestThread"), [["1"], "P6203", "Armenian", true])
        compare(String(findChild(shown.main.contentItem, "loader").source), "qrc:/Vorn/window/MainWindow.qml")
        compare([shown.main.minimumWidth, shown.main.minimumHeight], [560, 650])
        compare(shown.main.maximumWidth, 16777215)
    }

    function test_location_box_follows_the_position_only() {
        const shown = openPrivacyPage(true)
        const box = findChild(shown.page, "localCheckBox")
        compare(box.text, "Location permission is disabled")
        mouseClick(box.children[0])
        verify(!box.checked, "the user cannot check it")
        mouseClick(box.children[1])
        compare(bench.count("location.openWindowsLoca"), 1)
        location.sendQmlLocation(true)
        verify(box.checked)
        compare(box.text, "Location permission is enabled")
        compare(String(box.children[0].source), "../Resources/LocationChecked.png")
    }

    function test_diagnostics_box_toggles_by_box_and_text() {
        const shown = openPrivacyPage(true)
        const box = findChild(shown.page, "dataCheckBox")
        mouseClick(box.children[0])
        verify(box.checked)
        mouseClick(box.children[1])
        verify(!box.checked)
    }

    function test_statement_closes_only_by_its_buttons() {
        const shown = openPrivacyPage(true)
        const popup = findChild(shown.page, "privacyPopup")
        mouseClick(findChild(shown.page, "privacyLink"))
        tryCompare(popup, "opacity", 1)
        compare([popup.x, popup.y, popup.width, popup.height], [197, 69, 705, 639])
        shoot(shown.main, "Privacy-statement")
        keyClick(Qt.Key_Escape)
        mouseClick(shown.main.contentItem, 50, 600)
        verify(popup.visible)
        compare(bench.count("pipeClient.getInitInfosSecond"), 0, "the covered start button takes no click")
        mouseClick(popup.contentItem.children[2])
        tryCompare(popup, "visible", false)
        mouseClick(findChild(shown.page, "privacyLink"))
        tryCompare(popup, "opened", true)
        mouseClick(popup.contentItem.children[3])
        tryCompare(popup, "visible", false)
    }

    // The Text items under item whose text holds part, the pop-up's too.
    function textsHolding(item, part) {
        let found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (typeof child.text === "string" && child.textFormat !== undefined && child.text.indexOf(part) >= 0)
                found.push(child)
            found = found.concat(textsHolding(child, part))
        }
        return found
    }

    // The product name comes from the machine: markup in it stays text.
    function test_product_name_is_plain_text() {
        const name = "<b>Vorn</b> Alto"
        bench.answer("appAutoRun.getPrivacyLoad", true)
        bench.answer("deviceInfos.getProductName", name)
        const main = createTemporaryObject(mainComponent, testCase)
        requestServer.netConnected()
        main.dataLoadComplete()
        const page = findChild(main.contentItem, "loader").item
        const texts = textsHolding(page, name).concat(textsHolding(findChild(page, "privacyPopup").contentItem, name))
        compare(texts.map(text => text.textFormat), [Text.PlainText, Text.PlainText, Text.PlainText])
    }

    function test_empty_product_name_keeps_the_leading_blank() {
        bench.answer("deviceInfos.getProductName", "")
        bench.answer("appAutoRun.getPrivacyLoad", true)
        const main = createTemporaryObject(mainComponent, testCase)
        requestServer.netConnected()
        main.dataLoadComplete()
        const page = findChild(main.contentItem, "loader").item
        compare(page.productName, "")
        verify(langSetting.allow.startsWith(" "))
    }
}
