import QtQuick
import QtTest
import "qrc:/Vorn/component"

UpdateScreensCase {
    id: testCase
    name: "DriverComponent"

    Component {
        id: pageComponent
        DriverComponent { height: 660 }
    }

    readonly property var rows: ({
        1: "NVIDIA Geforce RTX 4060 Ti", 2: "NVIDIA Geforce RTX 5060 Ti", 3: "Intel Graphics Driver",
        4: "Intel(R) Chipset Device Software", 5: "Intel(R) Serial IO", 6: "Intel(R) Management Engine Interface",
        7: "Intel(R) Innovation Platform Framework Manager", 8: "Intel(R) GNA Scoring Accelerator module",
        9: "Intel HID Event Filter", 10: "ISS Dynamic Bus Enumerator", 11: "Intel(R) AI Boost",
        12: "Intel(R) PPM Provisioning Driver", 13: "Intel(R) Platform Monitoring Technology Driver",
        14: "Intel(R) Wireless Bluetooth", 15: "Intel(R) WiFi 6E AX211 160Mhz",
        16: "Intel(R) Smart Sound Technology BUS", 17: "Realtek Gaming 2.5GbE Family Controller",
        18: "ELAN WBF Fingerprint Sensor", 19: "Realtek Card Reader" })

    function range(from, to) {
        const list = []
        for (let i = from; i <= to; ++i)
            list.push(i)
        return list
    }

    function makePage(model, link) {
        bench.answer("deviceInfos.getProductModel", model === undefined ? "P6201" : model)
        bench.answer("pipeClient.getConnectModelLink", link === undefined ? "" : link)
        const page = createTemporaryObject(pageComponent, testCase, { x: 20, y: 10 })
        driverUpdateItem = page
        return page
    }

    function entries(page) {
        const model = findChild(page, "driverUpdatesModel")
        const list = []
        for (let i = 0; i < model.count; ++i)
            list.push(model.get(i))
        return list
    }

    function entry(page, name) {
        return entries(page).find(e => e.name === name)
    }

    function names(page) {
        return entries(page).map(e => e.name)
    }

    // A pop-up of the page is made at its first opening.
    function shown(page, name) {
        const popup = findChild(page, name)
        return popup !== null && popup.visible
    }

    function test_catalogue_by_model_and_accessory_data() {
        const models = { "P6201": range(3, 10).concat([14, 15, 16]), "P6202": range(3, 10).concat([14, 15, 16]),
                         "P6203": range(3, 9).concat([11, 13, 14, 15, 16]),
                         "P6204": range(3, 7).concat([9]).concat(range(11, 16)), "": range(3, 16), "X9999": range(3, 16) }
        const accessories = { "graphics": [[1], [17, 18, 19]], "graphicscirra": [[2], [17, 18, 19]],
                              "dock": [[], [17, 18, 19]], "zuno": [[], []], "disconnected": [[], []], "": [[], []] }
        const table = []
        for (const model in models) {
            for (const link in accessories) {
                const expected = accessories[link][0].concat(models[model]).concat(accessories[link][1])
                table.push({ tag: (model || "no model") + " / " + (link || "nothing reported"),
                             model: model, link: link, expected: expected })
            }
        }
        return table
    }

    function test_catalogue_by_model_and_accessory(data) {
        const page = makePage(data.model, data.link)
        compare(names(page), data.expected.map(row => rows[row]))
        compare(entries(page)[0].driverDescriptionText, langSetting[data.link === "graphics" || data.link === "graphicscirra"
                                                                     ? "nvidiaGraphicsCardDriver" : "intelXeGraphicsCardDriver"])
        compare(bench.count("Driverlist.getDriverVersionThread") + bench.count("Driverlist.getVornDriverVersionThread"), 19,
                "every catalogue name is looked up at start")
    }

    function test_lookups_by_model_data() {
        return [ { tag: "P6201", model: "P6201", graphics: ["getDriverVersionThread", "Intel(R) Iris(R) Xe Graphics"],
                   serial: "Intel(R) Serial IO GPIO Host Controller" },
                 { tag: "P6203", model: "P6203", graphics: ["getDriverVersionThread", "Intel(R) Arc(TM) Graphics"],
                   serial: "Intel(R) Serial IO GPIO Host Controller" },
                 { tag: "P6204", model: "P6204", graphics: ["getVornDriverVersionThread", "Intel(R) Arc(TM)"],
                   serial: "Intel(R) Serial IO Generic GPIO Host Controller" } ]
    }

    function test_lookups_by_model(data) {
        makePage(data.model)
        verify(allArgs("Driverlist." + data.graphics[0]).some(a => a[0] === data.graphics[1]), data.graphics[1])
        verify(allArgs("Driverlist.getVornDriverVersionThread").some(a => a[0] === data.serial))
        compare(allArgs("Driverlist.getVornDriverVersionThread")[0], ["NVIDIA Geforce RTX 4060 Ti"])
    }

    function test_version_answers_and_second_names() {
        const page = makePage("P6201", "dock")
        Driverlist.returnDriverVersion("Intel(R) Iris(R) Xe Graphics", "31.0.101.5186")
        compare(entry(page, "Intel Graphics Driver").driverCurrentVerText, "31.0.101.5186")
        compare(entry(page, "Intel Graphics Driver").driverVersion, "31.0.101.5186")
        Driverlist.returnDriverVersion("Realtek Gaming USB 2.5GbE Family Controller", "Not found")
        compare(allArgs("Driverlist.getDriverVersionThread").slice(-1), [["Realtek USB 2.5GbE Family Controller"]])
        Driverlist.returnDriverVersion("Realtek USB 2.5GbE Family Controller", "10.68")
        compare(entry(page, "Realtek Gaming 2.5GbE Family Controller").driverCurrentVerText, "10.68")
        Driverlist.returnDriverVersion("英特尔(R) 无线 Bluetooth(R)", "Not found")
        Driverlist.returnDriverVersion("Intel(R) Wireless Bluetooth(R)", "23.10")
        compare(entry(page, "Intel(R) Wireless Bluetooth").driverVersion, "23.10")
        Driverlist.returnDriverVersion("英特尔® 智音技术总线", "Not found")
        Driverlist.returnDriverVersion("Intel® Smart Sound Technology BUS", "Not found")
        compare(entry(page, "Intel(R) Smart Sound Technology BUS").driverCurrentVerText, "Not found")
        Driverlist.returnDriverVersion("Some other device", "1.0")
    }

    function test_check_install_and_restart() {
        const page = makePage("P6201")
        const button = () => findChild(page, "driverUpdateButton")
        tryVerify(() => button() !== null, 3000, "the rows are laid out")
        mouseClick(button())
        compare(bench.calls("vornWebClient"), [], "the buttons wait for the recommendation answer")
        vornWebClient.enableDriverUpdateButton()
        Driverlist.returnDriverVersion("Intel(R) Iris(R) Xe Graphics", "31.0.1")
        mouseClick(button())
        compare(allArgs("vornWebClient.driverUpdateRequestThread"), [["Intel Graphics Driver", "31.0.1"]])
        verify(entry(page, "Intel Graphics Driver").checkingOrUpdatingStatus)
        compare(button().color, "#b1b1b1")
        vornWebClient.hasNewDeviceDriver("Intel Graphics Driver", "32.0.2")
        const e = entry(page, "Intel Graphics Driver")
        compare([e.hasUpdate, e.selectedToUpdate, e.driverNewVerText, e.checkingOrUpdatingStatus],
                [true, true, "New 32.0.2", false])
        compare(findChild(page, "driverUpdateNumText").text, " 1 update available")
        compare(button().text, "Update Now")
        compare(button().color, "#1e95d4")
        shoot(testCase, "DriverComponent-update-available", 0)

        mouseClick(button())
        compare(allArgs("vornWebClient.driverUpdatePackagesDownLoadThread"), [["Intel Graphics Driver", "32.0.2"]])
        vornWebClient.driverProcessPercent("Intel Graphics Driver", 50)
        compare(entry(page, "Intel Graphics Driver").animateRecWidth, 218)
        vornWebClient.driverPkgDownloadSuccessed("Intel Graphics Driver")
        compare(allArgs("otaUpdater.driverUpdateThread"), [[10]])
        verify(entry(page, "Intel Graphics Driver").driverTimerRunning)
        compare(findChild(page, "exitWindows"), null, "made at its first opening")
        otaUpdater.driverUpdateComplete(10, 0)
        const exitWindows = findChild(page, "exitWindows")
        const after = entry(page, "Intel Graphics Driver")
        compare([after.hasUpdate, after.checkingOrUpdatingStatus, after.downloadOrUpdatingStatus, after.driverNewVerText],
                [false, false, false, ""])
        tryCompare(exitWindows, "opened", true)
        shoot(testCase, "DriverComponent-restart", 0)
        exitWindows.abrodDownLoad()
        compare(bench.calls("otaUpdater").slice(-1), ["otaUpdater.restartWindows"])
    }

    function test_check_answers_data() {
        return [ { tag: "none", signal: "noNewDeviceDriver", installed: "1.0", text: "You're up to date" },
                 { tag: "none, not installed", signal: "noNewDeviceDriver", installed: "Not found", text: "before" },
                 { tag: "error", signal: "driverUpdateRequestErr", installed: "1.0", text: "before" } ]
    }

    function test_check_answers(data) {
        const page = makePage("P6201")
        Driverlist.returnDriverVersion("Intel(R) HID Event Filter", data.installed)
        page.updateDriverNewVerText("Intel HID Event Filter", "before")
        page.checkDriverUpdate("Intel HID Event Filter", data.installed)
        vornWebClient[data.signal]("Intel HID Event Filter")
        const e = entry(page, "Intel HID Event Filter")
        compare([e.hasUpdate, e.checkingOrUpdatingStatus, e.driverTimerRunning, e.driverNewVerText],
                [false, false, false, data.text])
    }

    function test_two_installs_restart_once_and_a_batch_ends_the_filter() {
        const page = makePage("P6201")
        hasSelectedUpdateDriver = true
        vornWebClient.enableDriverUpdateButton()
        for (const name of ["Intel HID Event Filter", "Intel(R) Serial IO"])
            vornWebClient.hasNewDeviceDriver(name, "2.0")
        compare(entries(page).filter(e => e.hasUpdate).length, 2)
        compare(findChild(page, "driverUpdateNumText").text, " 2 updates available, 2 selected")
        compare(findChild(page, "driverUpdateListSelectedBtn").source.toString().endsWith("choose_all.svg"), true)
        shoot(testCase, "DriverComponent-updatable-only", 0)
        let finished = 0
        page.updateAllDriverFinish.connect(() => ++finished)
        mouseClick(findChild(page, "updateDriverButton"))
        compare(bench.count("vornWebClient.driverUpdatePackagesDownLoadThread"), 2)
        vornWebClient.driverPkgDownloadSuccessed("Intel HID Event Filter")
        otaUpdater.driverUpdateComplete(7, 0)
        compare(shown(page, "exitWindows"), false, "another driver still downloads")
        compare(finished, 0)
        vornWebClient.driverPkgDownloadSuccessed("Intel(R) Serial IO")
        otaUpdater.driverUpdateComplete(2, 1)
        compare(shown(page, "exitWindows"), false, "an install that failed asks for no restart")
        compare(finished, 1, "the batch ends when nothing is left downloading or installing")
    }

    function test_failed_download_and_an_unplugged_dock() {
        const page = makePage("P6201", "dock")
        vornWebClient.hasNewDeviceDriver("Realtek Card Reader", "3.0")
        page.executeDriverUpdate("Realtek Card Reader", "3.0")
        bench.answer("pipeClient.getConnectModelLink", "disconnected")
        pipeClient.changeAccessoryType("disconnected")
        verify(!page.isDriverExist("Realtek Card Reader"))
        vornWebClient.driverPkgDownloadSuccessed("Realtek Card Reader")
        compare(bench.count("otaUpdater.driverUpdateThread"), 0, "no install for a driver no longer listed")
        vornWebClient.hasNewDeviceDriver("Intel HID Event Filter", "2.0")
        page.executeDriverUpdate("Intel HID Event Filter", "2.0")
        vornWebClient.driverPkgDownloadFailed("Intel HID Event Filter")
        const e = entry(page, "Intel HID Event Filter")
        compare([e.hasUpdate, e.downloadOrUpdatingStatus, e.driverNewVerText], [false, false, ""])
    }

    function test_accessory_changes_rebuild_the_accessory_entries() {
        const page = makePage("P6201", "graphics")
        compare(names(page)[0], "NVIDIA Geforce RTX 4060 Ti")
        bench.answer("pipeClient.getConnectModelLink", "graphicscirra")
        pipeClient.changeAccessoryType("graphicscirra")
        compare(names(page)[0], "NVIDIA Geforce RTX 5060 Ti")
        compare(names(page).slice(-3), [rows[17], rows[18], rows[19]])
        verify(allArgs("Driverlist.getVornDriverVersionThread").some(a => a[0] === "NVIDIA Geforce RTX 5060 Ti"))
    }

    // Reports of a burst refresh the versions once, a set time after the
    // first of them (5 s, shortened here), not after each or after the last.
    function test_a_burst_of_accessory_reports_refreshes_once() {
        const page = makePage("P6201", "")
        const timer = findChild(page, "checkDriverVersionForMcuTypeChangeTimer")
        compare([timer.interval, timer.repeat], [5000, false])
        timer.interval = 1000
        const refreshes = () => allArgs("Driverlist.getVornDriverVersionThread")
                                    .filter(a => a[0] === "NVIDIA Geforce RTX 4060 Ti").length
        const before = refreshes()
        const first = Date.now()
        for (const report of ["zuno", "disconnected", "zuno"]) {
            pipeClient.changeAccessoryType(report)
            wait(300)
        }
        compare(refreshes(), before, "nothing before the time is up")
        tryVerify(() => refreshes() > before, 2000)
        const elapsed = Date.now() - first
        verify(elapsed >= 1000 && elapsed < 1500, "refreshed " + elapsed + " ms after the first report")
        wait(1000)
        compare(refreshes(), before + 1, "one refresh for the burst")
    }

    function test_language_switch_rewrites_lines_and_widths_data() {
        return [ { tag: "Korean", prefix: "신규 ", upToDate: "이미 최신 버전입니다", width: 120 },
                 { tag: "Japanese", prefix: "新バージョン ", upToDate: "既に最も新しい状態です", width: 90 },
                 { tag: "Chinese", prefix: "新版本 ", upToDate: "已是最新", width: 90 } ]
    }

    function test_language_switch_rewrites_lines_and_widths(data) {
        const page = makePage("P6201")
        vornWebClient.hasNewDeviceDriver("Intel HID Event Filter", "2.0")
        page.updateDriverNewVerText("Intel(R) Serial IO", "You're up to date")
        page.updateDriverCurrentVerText("Intel(R) Chipset Device Software", "Not found")
        appInfo.changeLang(data.tag)
        compare(entry(page, "Intel HID Event Filter").driverNewVerText, data.prefix + "2.0")
        compare(entry(page, "Intel(R) Serial IO").driverNewVerText, data.upToDate)
        compare(entry(page, "Intel Graphics Driver").driverNewVerText, "")
        compare(entry(page, "Intel(R) Chipset Device Software").driverCurrentVerText, "Not found")
        compare(entry(page, "Intel HID Event Filter").driverDescriptionText, langSetting.intelSystemOptimizationDriver)
        compare(page.buttonWidth, data.width)
        if (data.tag === "Chinese")
            shoot(testCase, "DriverComponent-chinese", 0)
    }

    function test_graphics_driver_checks_data() {
        return [ { tag: "missing driver", version: "Not found", intel: true, popup: "driverErrorPopup" },
                 { tag: "card not loaded", version: "Not found", intel: false, popup: "graphcsDeviceUnknownPopup" },
                 { tag: "faulty driver", version: "551.23", status: false, popup: "driverPatchErrorPopup" },
                 { tag: "working driver", version: "551.23", status: true, popup: "" } ]
    }

    function test_graphics_driver_checks(data) {
        const page = makePage("P6201", "graphics")
        bench.answer("Driverlist.checkForIntelAndBasicDisplayAdapter", data.intel === true)
        Driverlist.returnDriverVersion("NVIDIA Geforce RTX 4060 Ti", data.version)
        if (data.status !== undefined) {
            compare(allArgs("Driverlist.checkNVIDIADriverStatusThread"), [["NVIDIA Geforce RTX 4060 Ti"]])
            Driverlist.nvidiaDriverStatus(data.status)
        }
        for (const name of ["driverErrorPopup", "graphcsDeviceUnknownPopup", "driverPatchErrorPopup"])
            compare(shown(page, name), name === data.popup, name)
        if (data.popup === "driverErrorPopup") {
            const popup = findChild(page, "driverErrorPopup")
            tryCompare(popup, "opened", true)
            verify(page.graphicsDriverErrorPopupStatus)
            shoot(testCase, "DriverComponent-graphics-driver-missing", 0)
            vornWebClient.enableDriverUpdateButton()
            popup.abrodDownLoad()
            compare([switchMenuDriverLayout.currentIndex, driverUpdateVisable], [1, true])
            compare(allArgs("vornWebClient.driverUpdateRequestThread"), [["NVIDIA Geforce RTX 4060 Ti", "Not found"]])
            tryCompare(popup, "visible", false)
            verify(!page.graphicsDriverErrorPopupStatus)
        }
        if (data.popup === "driverPatchErrorPopup") {
            mcuLinkType = "graphicscirra"
            findChild(page, "driverPatchErrorPopup").abrodDownLoad()
            compare(allArgs("otaUpdater.driverPatchUpdateThread"), [[20]])
            tryCompare(findChild(page, "driverPatchInstallPopup"), "opened", true)
            otaUpdater.driverPatchUpdateComplete()
            tryCompare(findChild(page, "patchDoneWindows"), "opened", true)
        }
    }
}
