import QtQuick
import QtTest

MainWindowCase {
    id: testCase
    name: "UpdatePopups"

    function prepareHost() {
        for (const language of ["Ch", "En", "Ja", "Ko"]) {
            bench.answer("vornWebClient.getAppReleaseNotes" + language, "notes " + language)
            bench.answer("vornWebClient.getAppNote" + language, "note " + language)
        }
    }

    // The visible parts of an update pop-up, by their property names.
    function shownParts(popup) {
        return ["downLoadVisible", "cancelVisible", "loadingLineVisible", "loadingTitleVisible",
                "progressTitleVisible", "sizeVisible", "progressBarVisible", "downLoadProgressVisible",
                "isLoadingVisible", "cancelDownLoadVisible", "packageImgVisible", "packageNameVisible",
                "updateVisible", "updateingBarVisible", "updateProgressVisible", "updateTimerStatus"]
                .filter(name => popup[name])
    }

    function offer(host) {
        vornWebClient.showAppUpdateVersion("V1.70")
        vornWebClient.appTextShow("Vorn_V1.70.7z")
        vornWebClient.appUpdateResult(0)
        const popup = part(host, "appPopup")
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_offer_download_downloaded_updating() {
        const host = createHost()
        const popup = offer(host)
        compare(shownParts(popup), ["downLoadVisible", "cancelVisible"])
        compare([popup.titleInput, popup.versionInput, popup.packageNameText],
                ["App Update Available", "Vorn App V1.70", "Vorn_V1.70.7z"])
        compare([popup.descriptionText, popup.noteText], ["notes En", "note En"])
        shoot(host, "UpdatePopups-offer-english", 0)

        popup.downLoadClicked()
        compare(bench.calls("vornWebClient.appUpdatePackagesDownLoad").length, 1)
        verify(host.main.appUpdateDownloadFlag)
        compare(shownParts(popup), ["loadingLineVisible", "loadingTitleVisible", "progressTitleVisible",
                                    "sizeVisible", "progressBarVisible", "downLoadProgressVisible",
                                    "isLoadingVisible", "cancelDownLoadVisible"])
        compare(popup.isLoadingText, "1")
        vornWebClient.showAppProgress("42.00%", 0.42, 61)
        vornWebClient.showAppFileSize("88.2MB")
        shoot(host, "UpdatePopups-downloading-english", 0)

        vornWebClient.appUpdateResult(0)
        compare(popup.progressText, "42.00%", "a check during the download changes nothing")
        verify(popup.loadingTitleVisible)

        popup.close()
        tryCompare(popup, "visible", false)
        vornWebClient.appDownLoadResult(0)
        tryCompare(popup, "opened", true)
        verify(!host.main.appUpdateDownloadFlag)
        compare(popup.downLoadTitleInput, "Download completed, would you like to update now?")
        compare(shownParts(popup), ["cancelVisible", "loadingLineVisible", "loadingTitleVisible",
                                    "packageImgVisible", "packageNameVisible", "updateVisible"])
        shoot(host, "UpdatePopups-downloaded-english", 0)

        popup.updateClicked()
        compare(bench.calls("otaUpdater.appUpdateThread").length, 1)
        compare(popup.titleInput, "App Update in progress...")
        compare(shownParts(popup), ["updateingBarVisible", "updateProgressVisible", "updateTimerStatus"])
        tryCompare(popup, "visible", false)

        otaUpdater.appUpdatingBegin()
        const overlay = part(host, "appUpdatePage")
        verify(overlay.visible && overlay.timerRunning)
        compare(host.heard, ["show"])
        shoot(host, "UpdatePopups-app-updating-english", 0)
    }

    // The updater refuses the package (it does not unpack): the overlay goes,
    // the failure shows as for a failed download, and clicks reach the window.
    function test_refused_update_gives_the_window_back() {
        const host = createHost()
        const popup = offer(host)
        popup.downLoadClicked()
        vornWebClient.appDownLoadResult(0)
        tryCompare(popup, "opened", true)
        popup.updateClicked()
        tryCompare(popup, "visible", false)
        otaUpdater.appUpdatingBegin()
        const overlay = part(host, "appUpdatePage")
        verify(overlay.visible)

        otaUpdater.appUpdateFailed()
        verify(!overlay.visible && !overlay.timerRunning)
        const failed = part(host, "downLoadPackageFailed")
        tryCompare(failed, "opened", true)
        verify(!host.main.appUpdateDownloadFlag)
        shoot(host, "UpdatePopups-app-update-refused-english", 0)
        failed.close()
        tryCompare(failed, "visible", false)
        host.userOpened = true
        const bar = part(host, "bottomBar")
        // Beside the tabs, on the bar itself.
        mouseClick(bar, bar.width - 4, 3)
        compare(host.userOpened, false, "the click reached the window")
        offer(host)
    }

    // After the refusal the tray still says "Update now" and announces the
    // download again: the package that failed its check is fetched anew, and
    // the pop-up shows that download, not an update in progress; a second
    // refusal shows the failure again.
    function test_refused_package_is_downloaded_again() {
        const host = createHost()
        const popup = offer(host)
        const failed = created(host, "downLoadPackageFailed")
        const downloads = () => bench.calls("vornWebClient.appUpdatePackagesDownLoad").length
        const refuse = () => {
            popup.updateClicked()
            tryCompare(popup, "visible", false)
            otaUpdater.appUpdatingBegin()
            otaUpdater.appUpdateFailed()
            tryCompare(failed, "opened", true)
            verify(!popup.visible)
            failed.close()
            tryCompare(failed, "visible", false)
        }
        popup.downLoadClicked()
        vornWebClient.appDownLoadResult(0)
        tryCompare(popup, "opened", true)
        refuse()

        // The tray's "Update now".
        vornWebClient.appDownLoadResult(0)
        tryCompare(popup, "opened", true)
        compare(downloads(), 2, "the refused package is downloaded again")
        verify(host.main.appUpdateDownloadFlag)
        compare(shownParts(popup), ["loadingLineVisible", "loadingTitleVisible", "progressTitleVisible",
                                    "sizeVisible", "progressBarVisible", "downLoadProgressVisible",
                                    "isLoadingVisible", "cancelDownLoadVisible"])
        shoot(host, "UpdatePopups-refused-package-downloaded-again-english", 0)

        // That download ends: the package is offered as downloaded, once.
        vornWebClient.appDownLoadResult(0)
        compare(shownParts(popup), ["cancelVisible", "loadingLineVisible", "loadingTitleVisible",
                                    "packageImgVisible", "packageNameVisible", "updateVisible"])
        compare(downloads(), 2)
        refuse()
    }

    function test_progress_maths_data() {
        return [
            { tag: "61 s", fraction: 0.42, seconds: 61, width: 186, minutes: "2" },
            { tag: "60 s", fraction: 0.42, seconds: 60, width: 186, minutes: "1" },
            { tag: "120 s", fraction: 1, seconds: 120, width: 445, minutes: "3" },
            { tag: "0 s", fraction: 0, seconds: 0, width: 0, minutes: "1" },
        ]
    }

    // The bar's width is an int property of the pop-up: 445 x 0.42 = 186.9
    // is drawn 186 wide.
    function test_progress_maths(data) {
        const host = createHost()
        const popup = created(host, "appPopup")
        vornWebClient.showAppProgress("x", data.fraction, data.seconds)
        compare(popup.downLoadWidth, data.width)
        compare(popup.isLoadingText, data.minutes)
        compare(popup.progressText, "x")
    }

    function test_release_notes_by_language_data() {
        return [
            { tag: "Armenian", lang: "Armenian", suffix: "En" },
            { tag: "English", lang: "English", suffix: "En" },
            { tag: "Chinese", lang: "Chinese", suffix: "Ch" },
            { tag: "Japanese", lang: "Japanese", suffix: "Ja" },
            { tag: "Korean", lang: "Korean", suffix: "Ko" },
        ]
    }

    function test_release_notes_by_language(data) {
        const host = createHost()
        host.main.currentLang = data.lang
        const popup = offer(host)
        compare([popup.descriptionText, popup.noteText], ["notes " + data.suffix, "note " + data.suffix])
    }

    function test_check_results_data() {
        return [
            { tag: "no update, asked", result: 1, opens: "appNoUpdate" },
            { tag: "no update, automatic", result: 3, opens: "" },
            { tag: "unknown", result: 2, opens: "" },
        ]
    }

    function test_check_results(data) {
        const host = createHost()
        vornWebClient.appUpdateResult(data.result)
        if (data.opens !== "")
            tryCompare(part(host, data.opens), "opened", true)
        wait(20)
        const offered = part(host, "appPopup")
        verify(!offered || !offered.visible)
        verify(data.opens !== "" || !created(host, "appNoUpdate").visible)
    }

    function test_failed_or_aborted_download() {
        const host = createHost()
        const popup = offer(host)
        popup.downLoadClicked()
        // The confirmation's "Yes".
        popup.abortDownload()
        popup.close()
        tryCompare(popup, "visible", false)
        compare(bench.calls("vornWebClient.abrodDownLoadAppPackages").length, 1)
        verify(!host.main.appUpdateDownloadFlag)
        vornWebClient.appDownLoadResult(2)
        tryCompare(part(host, "downLoadPackageFailed"), "opened", true)
        shoot(host, "UpdatePopups-download-failed-english", 0)
        verify(!popup.visible)
        offer(host)
    }

    function test_network_down_opens_its_message() {
        const host = createHost()
        vornWebClient.netWorkNotConnected()
        tryCompare(part(host, "noNetWorkPopup"), "opened", true)
    }

    function test_mcu_buttons_by_accessory_data() {
        return [
            { tag: "dock", word: "dock", line: "Vorn Dock MCU 2.1", call: "otaUpdater.requestMcuUpdate" },
            { tag: "zuno", word: "zuno", line: "Vorn Zuno MCU 2.1", call: "otaUpdater.requestMcuUpdate" },
            { tag: "graphicscirra", word: "graphicscirra", line: "Vorn Graphics MCU 2.1",
              call: "otaUpdater.requestGraphicsMcuUpdate" },
            { tag: "no accessory", word: "", line: "Vorn MCU 2.1", call: "" },
        ]
    }

    function test_mcu_buttons_by_accessory(data) {
        bench.publish("FIRSTMODELLINK", data.word)
        const host = createHost()
        host.main.mcuUpdateVer = "2.1"
        const popup = created(host, "mcuPopup")
        compare(popup.versionInput, data.line)
        popup.open()
        tryCompare(popup, "opened", true)
        popup.downLoadClicked()
        compare(bench.calls("vornWebClient.mcuUpdatePackagesDownLoad").length, 1)
        verify(!host.main.appUpdateDownloadFlag)
        verify(popup.progressBarVisible)
        popup.mcuUpdateClick()
        compare(popup.titleInput, "MCU Update in progress...")
        verify(popup.updateTimerStatus)
        compare(bench.calls("otaUpdater.request"), data.call === "" ? [] : [data.call])
        verify(popup.opened, "the accessory firmware card closes it on the result")
    }

    // The accessory firmware pop-up is made when a check first finds an
    // update, and keeps what the results set while it is closed.
    function test_mcu_popup_made_at_the_first_found_update() {
        bench.publish("FIRSTMODELLINK", "dock")
        bench.answer("vornWebClient.getMcuReleaseNotesEn", "Dock firmware notes")
        const host = createHost()
        compare(part(host, "mcuPopup"), null, "made with the window")
        host.main.mcuUpdateVer = "2.1"
        vornWebClient.mcuUpdateResult(2)
        const popup = part(host, "mcuPopup")
        verify(popup !== null && !popup.visible, "made by the result, not shown")
        compare([popup.titleInput, popup.descriptionText, popup.versionInput],
                ["MCU Update Available", "Dock firmware notes", "Vorn Dock MCU 2.1"])
        popup.open()
        tryCompare(popup, "opened", true)
        popup.close()
        tryCompare(popup, "visible", false)
        vornWebClient.showMcuFileSize("1.50MB")
        popup.open()
        tryCompare(popup, "opened", true)
        compare(part(host, "mcuPopup"), popup, "the same pop-up, kept")
        compare([popup.sizeText, popup.descriptionText], ["1.50MB", "Dock firmware notes"])
    }

    function test_graphics_dock_update_popup_data() {
        return [
            { tag: "graphics, service", word: "graphics", begin: () => pipeClient.beginGraphicsMcuUpdating(), opens: true },
            { tag: "graphics, pending", word: "graphics", begin: () => otaUpdater.showGraphicsMcuUpdatePopupBegin(), opens: true },
            { tag: "dock", word: "dock", begin: () => pipeClient.beginGraphicsMcuUpdating(), opens: false },
        ]
    }

    function test_graphics_dock_update_popup(data) {
        bench.publish("FIRSTMODELLINK", data.word)
        const host = createHost()
        const popup = created(host, "graphicsMcuUpdatePopup")
        data.begin()
        if (!data.opens) {
            wait(20)
            verify(!popup.visible)
            return
        }
        tryCompare(popup, "opened", true)
        const bar = part(popup.contentItem, "graphicsMcuUpdateBar")
        tryVerify(() => bar.width > 20)
        verify(bar.width <= 373)
        compare(bar.height, 4)
        shoot(host, "UpdatePopups-graphics-dock-updating-english", 0)
        otaUpdater.stopProgressBar()
        tryCompare(popup, "visible", false)
        compare(bar.width, 0)
    }

    // The pop-up has no button: past its bound (the updater's, which outlasts
    // the flash's own) it closes and says the update failed, and a result
    // that comes after that does not say otherwise.
    function test_graphics_dock_update_popup_has_an_end() {
        bench.publish("FIRSTMODELLINK", "graphics")
        const host = createHost()
        const popup = created(host, "graphicsMcuUpdatePopup")
        const bound = part(host, "graphicsMcuUpdateBound")
        compare(bound.interval, otaUpdater.graphicsMcuUpdatePopupBoundMs)
        bound.interval = 50
        otaUpdater.showGraphicsMcuUpdatePopupBegin()
        tryCompare(popup, "opened", true)
        tryCompare(popup, "visible", false)
        const failed = part(host, "mcuUpdateEorrorPopup")
        tryCompare(failed, "opened", true)
        shoot(host, "UpdatePopups-graphics-dock-update-ended-english", 0)
        const card = part(host, "mcuUpdateExpander")
        verify(card, "a firmware card")
        const state = () => JSON.stringify([card.btnText, card.btnEnabled, card.title])
        const shown = state()
        otaUpdater.mcuUpdateResultNotify(1)
        compare(state(), shown)
        verify(failed.opened)
        // The next update's result counts again.
        created(host, "mcuPopup").mcuUpdateClick()
        otaUpdater.mcuUpdateResultNotify(1)
        verify(state() !== shown, "the next update's result was dropped")
    }

    function test_pending_graphics_dock_update_resumes_offline_data() {
        return [
            { tag: "offline", isConnect: 0, resumed: 1 },
            { tag: "online: after the product request", isConnect: 1, resumed: 0 },
        ]
    }

    function test_pending_graphics_dock_update_resumes_offline(data) {
        bench.publish("FIRSTMODELLINK", "graphics")
        const host = createHost()
        host.isConnect = data.isConnect
        otaUpdater.showGraphicsMcuUpdatePopupBegin()
        tryCompare(part(host, "graphicsMcuUpdatePopup"), "opened", true)
        compare(bench.count("otaUpdater.checkFlagForGraphicsMcuUpdate"), data.resumed)
    }

    function test_start_up_chain() {
        const host = createHost()
        vornWebClient.enableDriverUpdateButton()
        compare(bench.count("otaUpdater.checkFlagForGraphicsMcuUpdate"), 1)
        compare(bench.count("vornWebClient.checkAppUpdateBegin"), 0, "the updater decides")
        otaUpdater.checkAppUpdateBegin()
        compare(bench.count("vornWebClient.checkAppUpdateBegin"), 1)
        vornWebClient.appUpdateResult(0)
        tryCompare(part(host, "appPopup"), "opened", true)
    }

    function test_gallery_chinese() {
        const host = createHost()
        bench.useLanguage("Chinese")
        host.main.currentLang = "Chinese"
        offer(host)
        shoot(host, "UpdatePopups-offer-chinese", 0)
    }
}
