import QtQuick
import QtTest
import "qrc:/VornBench"

BenchCase {
    id: testCase
    name: "Main"

    property var mainComponent: Qt.createComponent("qrc:/Vorn/Main.qml")

    function createMain() {
        const main = createTemporaryObject(mainComponent, testCase)
        verify(main, "the root document loads")
        // Shown, its content takes the window's size when the window is exposed.
        if (main.visible)
            tryCompare(main.contentItem, "width", main.width)
        return main
    }

    function part(main, name) {
        return findChild(main.contentItem, name)
    }

    function shownPage(main) {
        const loader = part(main, "loader")
        if (part(main, "welcomeItem").visible)
            return "welcome"
        if (part(main, "noNetworkItem").visible)
            return "no network"
        return String(loader.source).replace("qrc:/Vorn/", "")
    }

    function test_creation_shows_the_welcome_page_at_start_size() {
        const main = createMain()
        compare(main.objectName, "mainWindow")
        compare([main.width, main.height], [1100, 700])
        compare([main.minimumWidth, main.maximumWidth, main.minimumHeight, main.maximumHeight], [1100, 1100, 700, 700])
        compare(main.color, "#f2f3f4")
        verify(main.visible)
        compare(shownPage(main), "welcome")
        compare(String(part(main, "loader").source), "")
        verify(!part(main, "netStatusRec").visible)
        compare(main.isConnect, 0)
        compare(main.userOpened, false)
        compare(main.accountImg, "../Resources/accountCircle.svg")
        compare(main.objMap["0"], 0)
        compare(main.dataPath, "")
        waitForRendering(main.contentItem)
        shoot(main, "Main-welcome-english")
        bench.useLanguage("Chinese")
        shoot(main, "Main-welcome-chinese")
        bench.useLanguage("Japanese")
        shoot(main, "Main-welcome-japanese")
        bench.useLanguage("Korean")
        shoot(main, "Main-welcome-korean")
    }

    function test_started_at_logon_stays_hidden_and_still_chooses() {
        bench.answer("appAutoRun.getHideMainWindow", true)
        const main = createMain()
        verify(!main.visible)
        requestServer.netConnected()
        main.dataLoadComplete()
        compare(shownPage(main), "window/MainWindow.qml")
        verify(!main.visible)
    }

    function test_data_load_complete_chooses_the_page_data() {
        return [
            { tag: "no network", network: false, firstStart: true, page: "no network",
              calls: ["requestServer.setNoNetWorkPageLoaded"] },
            { tag: "first start", network: true, firstStart: true, page: "page/PrivacyPage.qml",
              calls: ["appAutoRun.getPrivacyLoad"] },
            { tag: "later start", network: true, firstStart: false, page: "window/MainWindow.qml",
              calls: ["appAutoRun.getPrivacyLoad", "otaUpdater.checkFlagForGraphicsMcuUpdateBegin",
                      "pipeClient.getVornBatteryNum", "pipeClient.getVornChargingStatus"] },
        ]
    }

    function test_data_load_complete_chooses_the_page(data) {
        bench.answer("appAutoRun.getPrivacyLoad", data.firstStart)
        const main = createMain()
        if (data.network)
            requestServer.netConnected()
        const before = bench.calls().length
        main.dataLoadComplete()
        compare(shownPage(main), data.page)
        // The calls of the root and of the main window's own start-up; the
        // device pages' requests are theirs.
        const watched = [].concat(...test_data_load_complete_chooses_the_page_data().map(row => row.calls))
        const made = bench.calls().slice(before).filter(call => watched.includes(call))
        compare(made, data.calls)
        verify(main.minimumWidth === 560 || data.page === "page/PrivacyPage.qml", "resizable after the welcome page")
    }

    function test_network_returning_before_the_end_of_start_up() {
        const main = createMain()
        requestServer.netNotConnected()
        requestServer.netConnected()
        main.dataLoadComplete()
        compare(main.isConnect, 1)
        compare(shownPage(main), "window/MainWindow.qml")
    }

    function test_banner_slides_in_and_out() {
        const main = createMain()
        const banner = part(main, "netStatusRec")
        requestServer.netNotConnected()
        compare(main.isConnect, 0)
        verify(banner.visible)
        verify(banner.y < 35, "it starts sliding from under the title bar")
        tryCompare(banner, "y", 35)
        shoot(main, "Main-banner")
        requestServer.netNotConnected()
        compare(banner.y, 35, "a banner in place stays")
        requestServer.netConnected()
        compare(main.isConnect, 1)
        verify(!banner.visible)
        compare(banner.y, 0)
        requestServer.netNotConnected()
        verify(banner.y < 35, "the next one slides in again")
        tryCompare(banner, "y", 35)
    }

    function test_watcher_signals_replace_or_keep_the_page() {
        const main = createMain()
        requestServer.netConnected()
        main.dataLoadComplete()
        const loader = part(main, "loader")
        const mainWindowItem = loader.item
        requestServer.loadMainWindow()
        compare(loader.item, mainWindowItem, "an already loaded main window stays")
        requestServer.loadPrivayWindow()
        compare(shownPage(main), "page/PrivacyPage.qml")
    }

    function test_close_ends_the_program_only_on_the_no_network_page_data() {
        return [ { tag: "no network", network: false, ends: true },
                 { tag: "main window", network: true, ends: false } ]
    }

    function test_close_ends_the_program_only_on_the_no_network_page(data) {
        const main = createMain()
        if (data.network)
            requestServer.netConnected()
        main.dataLoadComplete()
        mouseClick(part(main, "closeButton"))
        verify(!main.visible)
        compare(bench.count("trayIconController.exitApp"), data.ends ? 1 : 0)
    }

    function test_title_buttons_and_the_press_watcher() {
        const main = createMain()
        mouseClick(part(main, "minimiseButton"))
        mouseClick(part(main, "maximiseButton"))
        main.windowMaximized()
        mouseClick(part(main, "maximiseButton"))
        compare(bench.calls("trayIconController."), ["trayIconController.minimizeToTray",
                "trayIconController.maximizeToTray", "trayIconController.normalToTray"])
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 3, "every press is reported and goes on")
        const close = part(main, "closeButton")
        mouseMove(close, 25, 17)
        tryCompare(close, "color", "#f04a3e")
        compare(String(close.children[0].source), "Resources/closeWindowWhite.svg")
    }

    function test_maximise_and_restore_close_the_user_menu() {
        const main = createMain()
        const closed = spyComponent.createObject(testCase, { target: main, signalName: "closeUserPop" })
        const maximise = part(main, "maximiseButton")
        main.userOpened = true
        main.windowMaximized()
        compare([main.userOpened, main.windowMaxStatus, closed.count], [false, 1, 1])
        compare(String(maximise.children[0].source), "Resources/normalWindow.svg")
        main.userOpened = true
        main.restoreWindow()
        compare([main.userOpened, main.windowMaxStatus, closed.count], [false, 0, 2])
        compare(String(maximise.children[0].source), "Resources/maxWindow.svg")
    }

    function test_every_tenth_restore_asks_for_a_position_data() {
        return [ { tag: "9th", restores: 9, asked: 0 }, { tag: "10th", restores: 10, asked: 1 },
                 { tag: "11th", restores: 11, asked: 0 }, { tag: "20th", restores: 20, asked: 1 } ]
    }

    function test_every_tenth_restore_asks_for_a_position(data) {
        const main = createMain()
        bench.answer("location.getAllowQmlPostLocation", data.restores)
        const before = bench.count("location.getlocation")
        main.restoreWindow()
        compare(bench.count("location.getlocation") - before, data.asked)
        verify(bench.count("location.setAllowQmlPostLocation") > 0)
    }

    function test_tray_shows_and_closes_the_window() {
        bench.answer("appAutoRun.getHideMainWindow", true)
        const main = createMain()
        trayIconController.showWindows()
        verify(main.visible)
        trayIconController.closeApp()
        verify(!main.visible)
    }

    function test_offline_entry_data() {
        return [
            { tag: "first start", firstStart: true, model: "P6203", page: "page/PrivacyPage.qml", queries: 0 },
            // The host page's power-mode drop-down asks for that model too.
            { tag: "P6203", firstStart: false, model: "P6203", page: "window/MainWindow.qml", queries: 2 },
            { tag: "P6201", firstStart: false, model: "P6201", page: "window/MainWindow.qml", queries: 0 },
        ]
    }

    function test_offline_entry(data) {
        bench.answer("appAutoRun.getPrivacyLoad", data.firstStart)
        bench.answer("deviceInfos.getProductModel", data.model)
        const main = createMain()
        main.dataLoadComplete()
        const enter = findChild(part(main, "noNetworkItem"), "enterBtn")
        mouseClick(enter)
        compare(shownPage(main), data.page)
        compare(bench.count("pipeClient.getVornPowerMode"), data.queries)
        compare(main.minimumWidth, data.firstStart ? 1100 : 560)
    }

    function test_no_network_page_look_and_exit() {
        const main = createMain()
        main.dataLoadComplete()
        const page = part(main, "noNetworkItem")
        const exit = findChild(page, "exitBtn")
        const enter = findChild(page, "enterBtn")
        compare([exit.x, exit.y, exit.width, exit.height], [395, 515, 152, 31])
        compare(enter.x, 395 + 152 + 8)
        compare(exit.color, "#f3f3f3")
        compare(enter.color, "#1e95d4")
        compare([main.minimumWidth, main.minimumHeight], [560, 650])
        waitForRendering(main.contentItem)
        for (const language of ["English", "Chinese", "Japanese", "Korean"]) {
            bench.useLanguage(language)
            shoot(main, "Main-no-network-" + language.toLowerCase())
        }
        mouseClick(exit)
        verify(!main.visible)
        compare(bench.calls("trayIconController."), ["trayIconController.exitApp"])
    }

    function test_first_start_without_network_reaches_the_main_window() {
        bench.answer("appAutoRun.getPrivacyLoad", true)
        const main = createMain()
        main.dataLoadComplete()
        mouseClick(findChild(part(main, "noNetworkItem"), "enterBtn"))
        compare(shownPage(main), "page/PrivacyPage.qml")
        mouseClick(findChild(part(main, "loader").item, "startButton"))
        compare(shownPage(main), "window/MainWindow.qml")
        compare(bench.count("vornWebClient.productInfoRequestThread"), 0)
    }

    Component { id: spyComponent; SignalSpy {} }
}
