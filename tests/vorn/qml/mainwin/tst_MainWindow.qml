import QtQuick
import QtTest
import Qt.labs.settings

MainWindowCase {
    id: testCase
    name: "MainWindow"

    Component {
        id: readerComponent
        Settings {}
    }

    function tabsShown(host) {
        return ["vornBtn", "dockBtn", "graphicsBtn", "zunoBtn"].filter(name => part(host, name).visible)
    }

    function shownPage(host) {
        const pages = ["vornComponent", "vornDockComponent", "vornGraphicsComponent", "vornZunoComponent"]
        return pages.filter(name => part(host, name) !== null && part(host, name).visible)
    }

    // What a settings file holds in a group, read by a settings object of
    // its own once the main window has gone and written it.
    function settingsFile(group) {
        return createTemporaryObject(readerComponent, testCase,
                                     { fileName: installationFolder() + "/start_config.ini",
                                       category: group })
    }

    function stored(group, textKey, pictureKey) {
        const file = settingsFile(group)
        return [file.value(textKey, ""), file.value(pictureKey, "")]
    }

    // What the user has not opened is made at its first need; what does
    // something at its creation is made with the window.
    function test_what_is_made_with_the_window() {
        const host = createHost()
        const later = ["userExitLoginPopup", "updatePassPopup", "loginChoosePopup", "registerPopup",
                       "registerVerficationCodePopup", "setPasswrdPpup", "detailPop", "feedbackPopup",
                       "findPasswordPopup", "loginVerficationCodePopup", "resetPasswordPopup",
                       "mcuUpdateEorrorPopup", "downLoadPackageFailed", "noNetWorkPopup", "appNoUpdate",
                       "noUpdatePopup", "graphicsMcuUpdatePopup", "appUpdatePage", "appPopup", "mcuPopup",
                       "menuRows", "wallpaperPopup", "loginPopup"]
        compare(later.filter(name => part(host, name) !== null), [], "made before their first need")
        for (const name of ["wallpaperRecord", "signInRecord"])
            verify(part(host, name), name + " made with the window")
    }

    // The accessory pages nobody has opened yet are made at their first
    // showing, and then kept; what came for them before shows then.
    function test_accessory_page_made_at_its_first_showing_data() {
        return [
            { tag: "dock", link: "dock", code: "1", tab: "dockBtn", page: "vornDockComponent",
              report: () => pipeClient.dockLedStatusSignal("on"),
              reported: page => [findChild(page, "cardSwitch").selected],
              expected: [true] },
            { tag: "graphics dock", link: "graphicscirra", code: "5", tab: "graphicsBtn", page: "vornGraphicsComponent",
              report: () => pipeClient.graphicsRGBStatusSignal("green"),
              reported: page => [findChild(page, "graphicsRGBSwitch").selected, findChild(page, "colorTabBar").currentIndex],
              expected: [true, 3] },
            // The settings panel shows what the Zuno settings held when the
            // window was made; the brightness and the PC's battery below the
            // title follow the reports that came since.
            { tag: "zuno", link: "zuno", code: "4", tab: "zunoBtn", page: "vornZunoComponent",
              stored: { getModeKeyState: 2, getAppExePath: "/opt/editor/editor.exe", getCopilotKeyState: 1,
                        getHotkeySuggestIndex: 3 },
              report: () => {
                  pipeClient.zunoLedLightSignal(70)
                  powerManager.batteryLevelChanged(55)
              },
              reported: page => [findChild(page, "brightnessSlider").value,
                                 findChild(page, "zunoBatteryLevel").children[1].text,
                                 findChild(page, "idTitleDropdown").currentIndex,
                                 findChild(page, "appRow").subText,
                                 findChild(page, "copilotDropdown").currentIndex,
                                 findChild(page, "idHotkeyDropdown").currentIndex],
              expected: [70, "55%", 2, "/opt/editor/editor.exe", 1, 3] },
        ]
    }

    // What the Zuno settings hold: answered as a row stores it, then
    // changed, so that a page shows what was read when the window was made.
    function storeZunoSettings(stored) {
        for (const getter in stored)
            bench.answer("zunoFunctionSetting." + getter, stored[getter])
    }

    function forgetZunoSettings(stored) {
        for (const getter in stored)
            bench.answer("zunoFunctionSetting." + getter, typeof stored[getter] === "string" ? "" : 0)
    }

    function test_accessory_page_made_at_its_first_showing(data) {
        storeZunoSettings(data.stored || {})
        const host = createHost()
        compare(["vornDockComponent", "vornGraphicsComponent", "vornZunoComponent"].filter(name => part(host, name) !== null), [],
                "made before their first showing")
        compare(Object.keys(data.stored || {}).filter(getter => bench.count("zunoFunctionSetting." + getter) === 0), [],
                "the stored settings are read when the window is made")
        forgetZunoSettings(data.stored || {})
        bench.answer("pipeClient.getConnectModelLink", data.link)
        pipeClient.changeAccessoryType(data.link)
        const picturePath = webPicture.toString().substring("file://".length)
        bench.answer("productUpdateData.accessoryCode", data.code)
        bench.answer("productUpdateData.accessoryAbbreviation", "Short One")
        bench.answer("productUpdateData.accessoryName", "Accessory One")
        bench.answer("productUpdateData.accessoryModel", "M1")
        bench.answer("productUpdateData.accessoryDetailLink", "example.test/one")
        bench.answer("productUpdateData.accessoryImagePath", picturePath)
        vornWebClient.productInfoUpdateResult(2)
        data.report()
        pipeClient.changeMcuVerText("V7.1")
        // The check that attaching the accessory starts finds an update.
        vornWebClient.mcuUpdateResult(2)
        bench.useLanguage("Chinese")
        appInfo.changeLanguageToQml()
        verify(part(host, data.page) === null, "attaching, reports and a language switch make no page")

        mouseClick(part(host, data.tab))
        const page = part(host, data.page)
        verify(page, "made at the first showing")
        compare(findChild(page, "pageTitle").text, "Short One")
        compare(page.storedPicture, "file://" + picturePath)
        const info = findChild(page, "deviceInfoCard")
        compare([info.mcuName, info.mcuModel], ["Accessory One", "M1"])
        compare(findChild(page, "productDetailCard").detailLink, "example.test/one")
        compare(data.reported(page), data.expected)
        const version = findChild(page, "mcuVersionText")
        compare(version.text, "V7.1")
        const firmware = findChild(page, "mcuUpdateExpander")
        verify(firmware.btnEnabled, "a reported version makes the button usable")
        compare(firmware.btnWidth, 90, "the button as wide as the language switched to wants")
        compare([firmware.isUpdate, firmware.btnText], [true, langSetting.downLoad], "the update found is offered")

        mouseClick(findChild(info, "header"))
        verify(info.expand)
        mouseClick(part(host, "vornBtn"))
        pipeClient.changeMcuVerText("V7.2")
        mouseClick(part(host, data.tab))
        compare(part(host, data.page), page, "kept once made")
        verify(info.expand, "and holds what it held")
        compare(version.text, "V7.2", "and follows the service while hidden")
    }

    function test_first_start_writes_the_built_in_tabs() {
        const host = createHost()
        compare(host.dataPath, installationFolder() + "/start_config.ini")
        compare(part(host, "vornBtn").label, "Vorn")
        compare(part(host, "vornBtn").picture, "../Resources/Vorn.webp")
        compare(bench.count("vornWebClient.isImageValid"), 0)
        host.destroy()
        tryVerify(() => stored("VornData", "vornTabText", "vornTabImagePath")[0] === "Vorn")
        compare(stored("VornData", "vornTabText", "vornTabImagePath"), ["Vorn", "../Resources/Vorn.webp"])
        compare(stored("DockData", "dockTabText", "dockTabImagePath"), ["Vorn Dock", "../Resources/VornDock.webp"])
        compare(stored("GraphicsData", "graphicsTabText", "graphicsTabImagePath"),
                ["Vorn Graphics", "../Resources/VornGraphics.webp"])
        compare(stored("ZunoData", "zunoTabText", "zunoTabImagePath"), ["Vorn Zuno", "../Resources/vornZuno.webp"])
    }

    // A picture of the web service as it lies in the installation: one of
    // the program's own, by its file in the source tree.
    readonly property string webPicture: Qt.resolvedUrl("../../../../vorn/qml/Resources/VornDock.webp")

    function test_stored_web_picture_is_checked_by_its_file_data() {
        return [
            { tag: "picture still there", valid: true, picture: webPicture },
            { tag: "picture gone", valid: false, picture: "../Resources/Vorn.webp" },
        ]
    }

    function test_stored_web_picture_is_checked_by_its_file(data) {
        const file = settingsFile("VornData")
        file.setValue("vornTabText", "Vorn One")
        file.setValue("vornTabImagePath", webPicture)
        file.sync()
        bench.answer("vornWebClient.isImageValid", data.valid)
        const host = createHost()
        compare(bench.args("vornWebClient.isImageValid"), [decodeURIComponent(webPicture.substring("file://".length))])
        compare(part(host, "vornBtn").picture, data.picture)
        compare(part(host, "vornBtn").label, "Vorn One", "the stored text stays")
    }

    // A stored address with a stray "%" names no picture: the built-in one
    // takes its place and the completion goes on to its end.
    function test_stored_picture_with_a_stray_percent() {
        const file = settingsFile("VornData")
        file.setValue("vornTabText", "Vorn One")
        file.setValue("vornTabImagePath", "file:///data/100%.webp")
        file.sync()
        bench.answer("vornWebClient.isImageValid", false)
        const host = createHost()
        compare(bench.args("vornWebClient.isImageValid"), [""])
        compare(part(host, "vornBtn").picture, "../Resources/Vorn.webp")
        compare(serviceRequests(), ["pipeClient.getVornBatteryNum", "pipeClient.getVornChargingStatus"])
    }

    function test_accessory_word_at_start_data() {
        return [
            { tag: "none", word: "", tabs: ["vornBtn"], serviceBattery: false },
            { tag: "dock", word: "dock", tabs: ["vornBtn", "dockBtn"], serviceBattery: false },
            { tag: "graphics", word: "graphics", tabs: ["vornBtn", "graphicsBtn"], serviceBattery: false },
            { tag: "graphicscirra", word: "graphicscirra", tabs: ["vornBtn", "graphicsBtn"], serviceBattery: false },
            { tag: "zuno", word: "zuno", tabs: ["vornBtn", "zunoBtn"], serviceBattery: true,
              calls: ["pipeClient.getVornZunoSnCode", "pipeClient.getZunoLedLight"] },
            { tag: "disconnected", word: "disconnected", tabs: ["vornBtn"], serviceBattery: false },
        ]
    }

    function test_accessory_word_at_start(data) {
        bench.publish("FIRSTMODELLINK", data.word)
        const host = createHost()
        compare(tabsShown(host), data.tabs)
        compare(host.main.mcuLinkType, data.word)
        compare(tabPart(host, "vornBtn", "vornEcBatteryLevelComponent").visible, data.serviceBattery)
        compare(tabPart(host, "vornBtn", "batteryLevelComponent").visible, !data.serviceBattery)
        compare(serviceRequests(), (data.calls || []).concat(
                    ["pipeClient.getVornBatteryNum", "pipeClient.getVornChargingStatus"]))
        compare(bench.calls("otaUpdater."), ["otaUpdater.checkFlagForGraphicsMcuUpdateBegin"])
        compare(shownPage(host), ["vornComponent"])
    }

    function test_accessory_change_data() {
        return [
            { tag: "dock", word: "dock", tabs: ["vornBtn", "dockBtn"], calls: [] },
            { tag: "graphicscirra", word: "graphicscirra", tabs: ["vornBtn", "graphicsBtn"], calls: [] },
            { tag: "zuno", word: "zuno", tabs: ["vornBtn", "zunoBtn"], serviceBattery: true,
              calls: ["pipeClient.getVornZunoSnCode", "pipeClient.getZunoLedLight",
                      "pipeClient.getVornBatteryNum", "pipeClient.getVornChargingStatus"] },
            { tag: "unknown word", word: "keyboard", tabs: ["vornBtn"], calls: [] },
        ]
    }

    function test_accessory_change(data) {
        const host = createHost()
        bench.reset()
        pipeClient.changeAccessoryType(data.word)
        compare(tabsShown(host), data.tabs)
        compare(host.main.mcuLinkType, data.word)
        compare(serviceRequests(), data.calls)
        compare(tabPart(host, "vornBtn", "vornEcBatteryLevelComponent").visible, !!data.serviceBattery)
        compare(shownPage(host), ["vornComponent"], "attaching shows the tab, not the page")
    }

    function test_removal_while_the_graphics_page_is_shown() {
        bench.publish("FIRSTMODELLINK", "zuno")
        const host = createHost()
        pipeClient.changeAccessoryType("graphics")
        verify(tabPart(host, "vornBtn", "vornEcBatteryLevelComponent").visible, "only zuno and disconnected switch the battery")
        mouseClick(part(host, "graphicsBtn"))
        compare(shownPage(host), ["vornGraphicsComponent"])
        const mcuPopup = created(host, "mcuPopup")
        mcuPopup.open()
        tryCompare(mcuPopup, "opened", true)
        pipeClient.changeAccessoryType("disconnected")
        compare(shownPage(host), ["vornComponent"])
        compare(tabsShown(host), ["vornBtn"])
        tryCompare(mcuPopup, "visible", false)
        verify(tabPart(host, "vornBtn", "batteryLevelComponent").visible)
        verify(!tabPart(host, "vornBtn", "vornEcBatteryLevelComponent").visible)
    }

    function test_page_of_a_replaced_accessory_data() {
        return [
            { tag: "graphics dock by Zuno", first: "graphics", tab: "graphicsBtn", next: "zuno", page: "vornComponent" },
            { tag: "dock by graphics dock", first: "dock", tab: "dockBtn", next: "graphicscirra", page: "vornComponent" },
            { tag: "graphics generations", first: "graphics", tab: "graphicsBtn", next: "graphicscirra",
              page: "vornGraphicsComponent" },
            { tag: "dock again", first: "dock", tab: "dockBtn", next: "dock", page: "vornDockComponent" },
        ]
    }

    function test_page_of_a_replaced_accessory(data) {
        const host = createHost()
        pipeClient.changeAccessoryType(data.first)
        mouseClick(part(host, data.tab))
        pipeClient.changeAccessoryType(data.next)
        compare(shownPage(host), [data.page])
        const checked = ["vornBtn", "dockBtn", "graphicsBtn", "zunoBtn"].filter(name => part(host, name).checked)
        compare(checked.length, 1)
        verify(part(host, checked[0]).visible, "the checked tab is shown")
    }

    function test_tabs_look_and_clicks() {
        bench.publish("FIRSTMODELLINK", "dock")
        const host = createHost()
        host.userOpened = true
        const vornBtn = part(host, "vornBtn")
        const dockBtn = part(host, "dockBtn")
        compare([vornBtn.width, vornBtn.height], [273, 66])
        compare([vornBtn.background.width, dockBtn.background.width], [273, 273])
        compare(vornBtn.background.color, "#f2f3f4")
        compare([vornBtn.background.border.color.toString(), vornBtn.background.border.width], ["#1e95d4", 2])
        compare(dockBtn.background.color, "#d3dbdf")
        compare([dockBtn.background.border.color.toString(), dockBtn.background.border.width], ["#b1b1b1", 1])
        compare(part(host, "bottomBar").height, 80)
        const place = vornBtn.mapToItem(host.main, 0, 0)
        compare([place.x, place.y], [10, host.main.height - 80 + 7], "on the bottom bar, 10 from its left")
        compare(dockBtn.background.mapToItem(host.main, 0, 0).x, 10 + 273 + 10)
        verify(host.main.vornTabBtnChecked)
        mouseClick(dockBtn)
        compare(shownPage(host), ["vornDockComponent"])
        verify(host.main.dockTabBtnChecked && !host.main.vornTabBtnChecked)
        compare(host.userOpened, false)
        accessoryConnectWindow.toGpuAccessory()
        compare(shownPage(host), ["vornGraphicsComponent"])
        accessoryConnectWindow.toDockAccesssory()
        compare(shownPage(host), ["vornDockComponent"])
        pipeClient.changeAccessoryType("zuno")
        tryVerify(() => part(host, "zunoBtn").background.mapToItem(host.main, 0, 0).x === 10 + 273 + 10, 1000,
                  "the Zuno tab takes the dock's place")
    }

    function test_arrow_keys_never_change_the_page() {
        bench.publish("FIRSTMODELLINK", "dock")
        const host = createHost()
        mouseClick(part(host, "dockBtn"))
        for (const key of [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down])
            keyClick(key)
        compare(shownPage(host), ["vornDockComponent"])
    }

    function test_network_banner_moves_the_window_down() {
        const host = createHost()
        compare(host.main.y, 0)
        host.isConnect = 0
        compare(host.main.y, 50)
        host.isConnect = 1
        compare(host.main.y, 0)
    }

    function test_power_mode_values() {
        bench.publish("ecPowerModeFirst", 2)
        const host = createHost()
        compare(host.main.ecPowerModeStatus, 2)
        host.main.isEcPowerModeEnable = false
        pipeClient.setEcPowerModeFirstSuccessedSignal()
        verify(host.main.isEcPowerModeEnable)
        compare(host.main.currentLang, "Armenian")
    }

    function test_web_product_data_data() {
        return [
            { tag: "graphics dock code 5", result: 2, code: "5", path: "/data/g 2.webp", word: "graphicscirra",
              tab: "graphicsBtn", label: "VG2", picture: "file:///data/g%202.webp" },
            { tag: "dock without picture", result: 2, code: "1", path: "",
              tab: "dockBtn", label: "VD", picture: "../Resources/VornDock.webp" },
            { tag: "zuno", result: 2, code: "4", path: "/data/z.webp",
              tab: "zunoBtn", label: "VZ", picture: "file:///data/z.webp" },
            { tag: "code 3 is no accessory", result: 2, code: "3", path: "/data/x.webp" },
            { tag: "host of this model", result: 3, model: "VN-1", path: "/data/h.webp",
              tab: "vornBtn", label: "VN", picture: "file:///data/h.webp" },
            { tag: "host of another model", result: 3, model: "VN-2", path: "/data/h.webp" },
            { tag: "other result", result: 1, code: "1", path: "/data/x.webp" },
        ]
    }

    function test_web_product_data(data) {
        bench.publish("FIRSTMODELLINK", data.word || "")
        const host = createHost()
        const before = ["vornBtn", "dockBtn", "graphicsBtn", "zunoBtn"].map(
                    name => [part(host, name).label, part(host, name).picture])
        bench.answer("productUpdateData.accessoryCode", data.code || "")
        bench.answer("productUpdateData.accessoryAbbreviation", data.label || "X")
        bench.answer("productUpdateData.accessoryImagePath", data.path)
        bench.answer("productUpdateData.accessoryName", "Accessory")
        bench.answer("hostUpdateData.hostModel", data.model || "")
        bench.answer("hostUpdateData.hostAbbreviation", data.label || "X")
        bench.answer("hostUpdateData.hostImagePath", data.path)
        bench.answer("deviceInfos.getProductModel", "VN-1")
        vornWebClient.productInfoUpdateResult(data.result)
        const after = ["vornBtn", "dockBtn", "graphicsBtn", "zunoBtn"].map(
                    name => [part(host, name).label, part(host, name).picture])
        if (!data.tab) {
            compare(after, before)
            return
        }
        compare(part(host, data.tab).label, data.label)
        compare(part(host, data.tab).picture, data.picture)
    }

    // Both graphics generations are announced at the start, the second
    // last: each keeps its own text and picture, and the tab shows the
    // attached one's, also when another generation follows it.
    // The two generations' pictures, as they lie in the installation.
    readonly property string firstGenerationPicture: Qt.resolvedUrl("../../../../vorn/qml/Resources/VornGraphics.webp")
    readonly property string secondGenerationPicture: Qt.resolvedUrl("../../../../vorn/qml/Resources/VornDock.webp")

    function test_graphics_tab_of_the_attached_generation_data() {
        return [
            { tag: "first generation", word: "graphics", shown: ["GD1", firstGenerationPicture],
              other: "graphicscirra", otherShown: ["GD2", secondGenerationPicture] },
            { tag: "second generation", word: "graphicscirra", shown: ["GD2", secondGenerationPicture],
              other: "graphics", otherShown: ["GD1", firstGenerationPicture] },
        ]
    }

    function test_graphics_tab_of_the_attached_generation(data) {
        bench.publish("FIRSTMODELLINK", data.word)
        const host = createHost()
        bench.answer("productUpdateData.accessoryName", "Graphics dock")
        for (const generation of [["2", "GD1", firstGenerationPicture], ["5", "GD2", secondGenerationPicture]]) {
            bench.answer("productUpdateData.accessoryCode", generation[0])
            bench.answer("productUpdateData.accessoryAbbreviation", generation[1])
            bench.answer("productUpdateData.accessoryImagePath", generation[2].substring("file://".length))
            vornWebClient.productInfoUpdateResult(2)
        }
        compare([part(host, "graphicsBtn").label, String(part(host, "graphicsBtn").picture)], data.shown)
        pipeClient.changeAccessoryType(data.other)
        compare([part(host, "graphicsBtn").label, String(part(host, "graphicsBtn").picture)], data.otherShown)
        host.destroy()
        tryVerify(() => stored("GraphicsData", "graphicsTabText", "graphicsTabImagePath")[0] === "GD1")
        compare(stored("GraphicsData", "graphicsCirraTabText", "graphicsCirraTabImagePath"),
                ["GD2", secondGenerationPicture])
    }

    // Every text of the service on the host page, the tabs, the dock page
    // and the recommendations carries markup: each shows it as text.
    function test_service_texts_show_as_text() {
        bench.publish("FIRSTMODELLINK", "dock")
        const markup = name => "<b>" + name + "</b><img src=\"file:///etc/hostname\">"
        const host = createHost()
        bench.answer("deviceInfos.getProductModel", "VN-1")
        bench.answer("hostUpdateData.hostModel", "VN-1")
        bench.answer("hostUpdateData.hostAbbreviation", markup("Vorn"))
        bench.answer("hostUpdateData.hostImagePath", "")
        vornWebClient.productInfoUpdateResult(3)
        bench.answer("productUpdateData.accessoryCode", "1")
        bench.answer("productUpdateData.accessoryAbbreviation", markup("Dock"))
        bench.answer("productUpdateData.accessoryImagePath", "")
        bench.answer("productUpdateData.accessoryName", "Dock")
        vornWebClient.productInfoUpdateResult(2)
        bench.answer("deviceInfos.getAccessoryCodeForQml", "255")
        bench.answer("recommendUpdateData.getModel", "R1")
        bench.answer("recommendUpdateData.getName", markup("Recommended"))
        bench.answer("recommendUpdateData.getDescription", markup("About it"))
        bench.answer("recommendUpdateData.getPrice", 99)
        bench.answer("recommendUpdateData.getMoney", "<u>USD</u>")
        bench.answer("recommendUpdateData.getPurchaseLink", "")
        bench.answer("recommendUpdateData.getImagePath", "")
        bench.answer("recommendUpdateData.getSortNo", 1)
        bench.answer("recommendUpdateData.getVisibleFlag", 1)
        bench.answer("recommendUpdateData.getCode", "")
        vornWebClient.recommandInfoUpdateResult(2)

        const plain = (item, text) => {
            verify(item !== null)
            compare([item.text, item.textFormat], [text, Text.PlainText])
        }
        plain(findChild(part(host, "vornBtn"), "tabText"), markup("Vorn"))
        plain(findChild(part(host, "dockBtn"), "tabText"), markup("Dock"))
        plain(findChild(part(host, "vornComponent"), "vornText"), markup("Vorn"))
        plain(findChild(created(host, "vornDockComponent"), "pageTitle"), markup("Dock"))
        const strip = findChild(part(host, "vornComponent"), "recommandRow")
        waitForItemPolished(strip)
        const circle = strip.children[0]
        plain(findChild(circle, "toolTip").contentItem, markup("Recommended"))
        mouseMove(circle)
        tryVerify(() => findChild(circle, "toolTip").opened, 2000)
        shoot(host, "MainWindow-service-markup", 0)
        mouseClick(circle)
        const details = findChild(part(host, "vornComponent"), "recommandPopup")
        tryCompare(details, "opened", true)
        plain(findChild(details.contentItem, "popupTitle"), markup("Recommended"))
        plain(findChild(details.contentItem, "popupPrice"), "99 <u>USD</u>")
        shoot(host, "MainWindow-service-markup-details", 0)
        details.close()
        mouseClick(part(host, "dockBtn"))
        shoot(host, "MainWindow-service-markup-dock", 0)
    }

    // The gallery: the frame with each tab shown, in English and Chinese.
    function test_gallery_tabs_data() {
        return [
            { tag: "host", word: "", tab: "vornBtn" },
            { tag: "dock", word: "dock", tab: "dockBtn" },
            { tag: "graphics", word: "graphics", tab: "graphicsBtn" },
            { tag: "zuno", word: "zuno", tab: "zunoBtn" },
        ]
    }

    function test_gallery_tabs(data) {
        bench.publish("FIRSTMODELLINK", data.word)
        const host = createHost()
        mouseClick(part(host, data.tab))
        verify(part(host, data.tab).checked)
        shoot(host, "MainWindow-" + data.tag + "-english", 0)
        bench.useLanguage("Chinese")
        shoot(host, "MainWindow-" + data.tag + "-chinese", 0)
    }
}
