import QtQuick
import QtTest
import "qrc:/Vorn/component"

UpdateScreensCase {
    id: testCase
    name: "DeviceUpdateRec"

    Component {
        id: cardComponent
        DeviceUpdateRec {}
    }

    function prepareCase() {
        bench.publish("ECVER", "1.05")
        bench.publish("BIOSVER", "1.02")
        bench.answer("deviceInfos.getProductModel", "P6201")
        bench.answer("deviceInfos.isDeviceVornBrio", 0)
        bench.answer("vornWebClient.getEcReleaseNotesEn", "EC notes")
        bench.answer("vornWebClient.getEcNoteEn", "EC important")
        bench.answer("vornWebClient.getEcReleaseNotesCh", "EC 说明")
        bench.answer("vornWebClient.getBiosReleaseNotesEn", "BIOS notes")
    }

    function makeCard() {
        const card = createTemporaryObject(cardComponent, testCase, { x: 20, y: 20, expand: true })
        const part = name => findChild(card, name)
        // The pop-ups are made at their first opening, or at the first
        // result that fills them.
        return { card: card, win: part("winRow"), ec: part("ecRow"), bios: part("biosRow"),
                 get ecPopup() { return part("ecPopup") }, get biosPopup() { return part("biosPopup") },
                 get ecFailed() { return part("ecUpdateFailed") }, get biosError() { return part("biosUpdateEorrorPopup") } }
    }

    function press(row) {
        mouseClick(findChild(row, "updateBtn"))
    }

    function strip(row) {
        return findChild(row, "strip")
    }

    // An update found by the user's check, as the web client reports it.
    function findEc(t) {
        press(t.ec)
        vornWebClient.ecFileNameShow("P6201_EC_v1.07")
        vornWebClient.changeEcUpdateText("1.07")
        vornWebClient.ecUpdateResult(0)
        vornWebClient.stopProgressBar("ec")
    }

    function test_rows_and_heights_by_model_data() {
        return [ { tag: "P6201", model: "P6201", brio: 0, ec: true },
                 { tag: "P6202", model: "P6202", brio: 0, ec: true },
                 { tag: "P6203", model: "P6203", brio: 0, ec: false },
                 { tag: "P6204", model: "P6204", brio: 0, ec: false },
                 { tag: "Vorn Brio", model: "P6202", brio: 1, ec: false } ]
    }

    function test_rows_and_heights_by_model(data) {
        bench.answer("deviceInfos.getProductModel", data.model)
        bench.answer("deviceInfos.isDeviceVornBrio", data.brio)
        const t = makeCard()
        compare(t.ec.visible, data.ec)
        compare(t.card.ecCurrentVer, "1.05")
        compare(t.card.biosCurrentVer, "1.02")
        compare(t.card.height, 70 + 70 + (data.ec ? t.ec.height : 0) + t.bios.height + 7)
        const lines = t.bios.children[1].height + t.bios.children[2].height
        compare(t.bios.height, 17 + lines + 17, "a firmware row is its title and version line in 17 px margins")
        compare(t.bios.versionLine, "Current Version: 1.02")
        t.card.expand = false
        compare(t.card.height, 70)
        verify(!t.bios.visible)
        compare(bench.calls("vornWebClient"), [], "nothing is checked at start-up")
        if (data.tag === "P6201") {
            t.card.expand = true
            shoot(testCase, "DeviceUpdateRec-expanded", 0)
        }
    }

    function test_check_results_data() {
        const rows = []
        for (const kind of ["ec", "bios"]) {
            rows.push({ tag: kind + " 0", kind: kind, result: 0, text: "Download updates", back: "#1e95d4", opens: true })
            rows.push({ tag: kind + " 1", kind: kind, result: 1, text: "Check for updates", back: "#fefefe", none: true })
            rows.push({ tag: kind + " 2", kind: kind, result: 2, text: "Download updates", back: "#1e95d4" })
            rows.push({ tag: kind + " 3", kind: kind, result: 3, text: "Check for updates", back: "#fefefe" })
            rows.push({ tag: kind + " error", kind: kind, result: -1, text: "Check for updates", back: "#fefefe" })
        }
        return rows
    }

    function test_check_results(data) {
        const t = makeCard()
        const row = data.kind === "ec" ? t.ec : t.bios
        press(row)
        compare(bench.calls("vornWebClient"), ["vornWebClient." + data.kind + "UpdateRequestThread"])
        compare(row.btnEnabled, data.kind !== "ec", "only the EC check takes its button away")
        compare(row.btnTextColor, "#fefefe")
        tryVerify(() => strip(row).width > 0, 3000, "the strip runs")
        if (data.result < 0)
            vornWebClient[data.kind + "UpdateRequestErr"]()
        else
            vornWebClient[data.kind + "UpdateResult"](data.result)
        vornWebClient.stopProgressBar(data.kind === "ec" ? "bios" : "ec")
        verify(strip(row).width > 0, "another row's stop leaves the strip running")
        vornWebClient.stopProgressBar(data.kind)
        compare(strip(row).width, 0)
        compare(row.btnText, data.text)
        compare(row.btnBack, data.back)
        compare(row.btnTextColor, data.back === "#1e95d4" ? "#ffffff" : "#333333")
        verify(row.btnEnabled)
        compare(row.hoverOn, true)
        compare(data.kind === "ec" ? t.card.isEcUpdate : t.card.isBiosUpdate, data.back === "#1e95d4")
        const popup = data.kind === "ec" ? t.ecPopup : t.biosPopup
        compare(popup !== null && popup.visible, data.opens === true)
        compare(noUpdatePopup.visible, data.none === true)
    }

    function test_no_network_starts_nothing_and_update_now_works_offline() {
        const t = makeCard()
        isConnect = 0
        press(t.ec)
        tryCompare(noNetWorkPopup, "opened", true)
        noNetWorkPopup.close()
        vornWebClient.ecUpdateResult(2)
        press(t.ec)
        tryCompare(noNetWorkPopup, "opened", true)
        noNetWorkPopup.close()
        compare(bench.calls("vornWebClient").filter(c => !c.includes("Note")), [])
        t.ec.btnText = langSetting.updateNow
        press(t.ec)
        tryCompare(t.ecPopup, "opened", true)
        compare(t.ecPopup.updateVisible, true)
        compare(userOpened, false)
    }

    function test_the_whole_ec_flow() {
        const t = makeCard()
        userOpened = true
        findEc(t)
        compare(userOpened, false)
        compare(t.card.ecFileName, "P6201_EC_v1.07")
        compare(t.ec.versionLine, "Current EC version 1.05, with 1.07 new version available. Please download.")
        tryCompare(t.ecPopup, "opened", true)
        compare(t.ecPopup.versionInput, "Vorn EC 1.07")
        compare(t.ecPopup.packageNameText, "P6201_EC_v1.07")
        compare([t.ecPopup.descriptionText, t.ecPopup.noteText], ["EC notes", "EC important"])
        shoot(testCase, "DeviceUpdateRec-ec-found", 0)

        t.ecPopup.ecDownLoadClick()
        compare(bench.count("vornWebClient.ecUpdatePackagesDownLoad"), 1)
        compare([t.ecPopup.progressBarVisible, t.ecPopup.cancelDownLoadVisible, t.ecPopup.downLoadVisible],
                [true, true, false])
        for (const step of [[0, 1], [60, 1], [61, 2], [120, 3]]) {
            vornWebClient.showEcProgress("42.50%", 0.425, step[0])
            compare(t.ecPopup.isLoadingText, String(step[1]), step[0] + " s")
        }
        vornWebClient.showEcProgress("100.00%", 1, 0)
        compare(t.ecPopup.downLoadWidth, 445)
        compare(t.ecPopup.progressText, "100.00%")
        vornWebClient.showEcFileSize("512.00KB")
        compare(t.ecPopup.sizeText, "512.00KB")
        vornWebClient.ecDownLoadResult(0)
        compare(t.ec.btnText, "Update Now")
        compare(t.ec.btnBack, "#1e95d4")
        compare(t.ec.versionLine, "Current EC version 1.05. New version 1.07 downloaded, please update.")
        compare([t.ecPopup.updateVisible, t.ecPopup.packageNameVisible, t.ecPopup.progressBarVisible],
                [true, true, false])

        t.ecPopup.ecUpdateClick()
        compare(bench.calls("otaUpdater"), ["otaUpdater.requestEcUpdate"])
        compare(t.ecPopup.titleInput, "EC Update in progress...")
        compare([t.ecPopup.cancelVisible, t.ecPopup.updateVisible, t.ecPopup.updateTimerStatus], [false, false, true])
        verify(t.card.isBiosOrEcUpdating)
        compare(t.bios.btnEnabled, false, "an unchecked BIOS row stays out of reach once a flash began")
        pipeClient.ecWriteIniFailed()
        tryCompare(t.ecFailed, "opened", true)
        verify(!t.ecPopup.visible)
        compare(t.ec.btnEnabled, false)
        compare(t.ecFailed.titleTextInput, "Update Failed")
        shoot(testCase, "DeviceUpdateRec-ec-update-failed", 0)
    }

    // What the user sees of both firmware rows, and the card's flags.
    function rowsAndFlags(t) {
        const row = r => [r.btnText, r.btnEnabled, String(r.btnBack), String(r.btnTextColor), r.hoverOn, r.versionLine]
        return JSON.stringify({ ec: row(t.ec), bios: row(t.bios), flashing: t.card.isBiosOrEcUpdating,
                                ecUpdate: t.card.isEcUpdate, biosUpdate: t.card.isBiosUpdate })
    }

    // The service refused the hand-over or left it unanswered (the pipe
    // client tells both alike): no flash runs, and the card is as before the
    // click, the BIOS row included, whether it was never checked or a BIOS
    // flash had failed before.
    function test_a_refused_ec_hand_over_offers_the_update_again_data() {
        return [ { tag: "unchecked BIOS row", biosFailed: false },
                 { tag: "after a failed BIOS flash", biosFailed: true } ]
    }

    function test_a_refused_ec_hand_over_offers_the_update_again(data) {
        const t = makeCard()
        if (data.biosFailed) {
            vornWebClient.biosUpdateResult(2)
            t.biosPopup.biosDownLoadClick()
            vornWebClient.biosDownLoadResult(0)
            t.biosPopup.biosUpdateClick()
            tryCompare(mainWindow, "visible", false)
            otaUpdater.biosUpdateResultNotify(0)
            t.biosError.close()
        }
        findEc(t)
        t.ecPopup.ecDownLoadClick()
        vornWebClient.ecDownLoadResult(0)
        t.ecPopup.close()
        press(t.ec)
        tryCompare(t.ecPopup, "opened", true)
        const before = rowsAndFlags(t)
        t.ecPopup.ecUpdateClick()
        compare(t.bios.btnEnabled, data.biosFailed, "an unchecked BIOS row is out of reach while the hand-over waits")
        pipeClient.ecUpdateRefused()
        tryCompare(t.ecFailed, "opened", true)
        verify(!t.ecPopup.visible)
        compare(rowsAndFlags(t), before)
        compare([t.ec.btnText, t.ec.btnEnabled, t.bios.btnEnabled], ["Update Now", true, true])
        t.ecFailed.close()
        press(t.ec)
        tryCompare(t.ecPopup, "opened", true)
        compare(t.ecPopup.updateVisible, true)
    }

    function test_cancelled_and_failed_downloads_keep_the_download_offer() {
        const t = makeCard()
        findEc(t)
        t.ecPopup.ecDownLoadClick()
        vornWebClient.ecDownLoadResult(1)
        tryCompare(downLoadPackageFailed, "opened", true)
        verify(!t.ecPopup.visible)
        compare(t.ec.btnText, "Download updates")
        downLoadPackageFailed.close()
        tryCompare(downLoadPackageFailed, "visible", false)
        press(t.ec)
        tryCompare(t.ecPopup, "opened", true)
        compare([t.ecPopup.downLoadVisible, t.ecPopup.progressBarVisible, t.ecPopup.downLoadWidth], [true, false, 0])
        t.ecPopup.ecDownLoadClick()
        vornWebClient.ecDownLoadResult(0)
        t.ecPopup.close()
        tryCompare(t.ecPopup, "visible", false)
        isConnect = 0
        press(t.ec)
        tryCompare(t.ecPopup, "opened", true)
        compare([t.ecPopup.titleInput, t.ecPopup.updateVisible], ["EC Update Available", true])
    }

    function test_an_automatic_result_while_downloading_or_updating_data() {
        return [ { tag: "downloading, found", updating: false, result: 2, text: "Download updates" },
                 { tag: "updating, found", updating: true, result: 2, text: "Download updates" },
                 { tag: "downloading, none", updating: false, result: 3, text: "Check for updates" },
                 { tag: "updating, error", updating: true, result: -1, text: "Check for updates" } ]
    }

    function test_an_automatic_result_while_downloading_or_updating(data) {
        const t = makeCard()
        findEc(t)
        t.ecPopup.ecDownLoadClick()
        if (data.updating) {
            vornWebClient.ecDownLoadResult(0)
            t.ecPopup.ecUpdateClick()
        }
        if (data.result < 0)
            vornWebClient.ecUpdateRequestErr()
        else
            vornWebClient.ecUpdateResult(data.result)
        compare(t.ec.btnText, data.text)
        compare(noUpdatePopup.visible, false)
        if (data.result === 2) {
            compare(t.ecPopup.titleInput, "EC Update Available")
            compare([t.ecPopup.downLoadVisible, t.ecPopup.cancelVisible], [true, true])
            compare([t.ecPopup.updateingBarVisible, t.ecPopup.updateProgressVisible], [false, false])
        }
    }

    function test_language_switch_keeps_state_and_versions() {
        const t = makeCard()
        findEc(t)
        t.ecPopup.close()
        vornWebClient.changeBiosUpdateText("1.04")
        vornWebClient.showBiosUpdateVersion("P6201_BIOS_v1.04")
        vornWebClient.biosUpdateResult(2)
        t.biosPopup.biosDownLoadClick()
        vornWebClient.biosDownLoadResult(0)
        press(t.bios)
        t.biosPopup.close()
        appInfo.changeLang("Japanese")
        compare(t.ec.btnText, "ｱｯﾌﾟﾃﾞｰﾄのﾀﾞｳﾝﾛｰﾄﾞ")
        compare(t.ec.btnBack, "#1e95d4")
        compare(t.ec.versionLine, "現在のECﾊﾞｰｼﾞｮﾝ1.05､ 1.07をﾀﾞｳﾝﾛｰﾄﾞしました､新しいﾊﾞｰｼﾞｮﾝをﾀﾞｳﾝﾛｰﾄﾞしてください")
        compare(t.bios.btnText, "今すぐ更新します")
        compare(t.bios.versionLine, "現在のBIOSﾊﾞｰｼﾞｮﾝ1.02､ﾀﾞｳﾝﾛｰﾄﾞ済み1.04新ﾊﾞｰｼﾞｮﾝ､更新してください｡")
        compare([t.win.btnWidth, t.ec.btnWidth, t.bios.btnWidth], [120, 120, 120])
        currentLang = "Chinese"
        appInfo.changeLang("Chinese")
        compare(t.ec.btnText, "下载更新")
        compare(t.bios.btnText, "立即更新")
        compare(t.win.btnText, "检查更新")
        compare(t.ec.versionLine, "当前 EC 版本 1.05，有 1.07 新版本，请下载。")
        compare([t.win.btnWidth, t.ec.btnWidth, t.bios.btnWidth], [90, 90, 90])
        shoot(testCase, "DeviceUpdateRec-chinese", 0)
        press(t.ec)
        tryCompare(t.ecPopup, "opened", true)
        compare(t.ecPopup.descriptionText, "EC 说明", "the notes follow the language in force")
        compare(t.ecPopup.titleInput, langSetting.haveEcVer)
        shoot(testCase, "DeviceUpdateRec-ec-popup-chinese", 0)
    }

    function test_a_checking_row_keeps_checking_through_a_language_switch() {
        const t = makeCard()
        press(t.bios)
        appInfo.changeLang("Korean")
        compare(t.bios.btnText, "업데이트 확인")
        verify(t.bios.checking)
        vornWebClient.stopProgressBar("bios")
        verify(!t.bios.checking)
    }

    function test_versions_are_filled_as_they_come() {
        const t = makeCard()
        vornWebClient.changeEcUpdateText("$&%2")
        compare(t.ec.versionLine, "Current EC version 1.05, with $&%2 new version available. Please download.")
        vornWebClient.changeEcUpdateText("")
        compare(t.ec.versionLine, "Current EC version 1.05, with  new version available. Please download.")
        compare(created(t.card, "ecPopup").versionInput, "Vorn EC ")
    }

    function test_the_bios_flash_and_its_verdicts_data() {
        return [ { tag: "flashed", result: 1 }, { tag: "failed or no verdict", result: 0 } ]
    }

    function test_the_bios_flash_and_its_verdicts(data) {
        const t = makeCard()
        vornWebClient.changeBiosUpdateText("1.04")
        vornWebClient.showBiosUpdateVersion("P6201_BIOS_v1.04")
        vornWebClient.biosUpdateResult(0)
        tryCompare(t.biosPopup, "opened", true)
        t.biosPopup.biosDownLoadClick()
        compare(bench.count("vornWebClient.biosUpdatePackagesDownLoad"), 1)
        vornWebClient.showBiosProgress("10.00%", 0.1, 200)
        compare(t.biosPopup.isLoadingText, "4")
        vornWebClient.biosDownLoadResult(0)
        compare(t.bios.btnText, "Update Now")
        // The program's window stays until the full-screen one has drawn.
        let drawnWhenHidden = "not hidden"
        const hidden = () => drawnWhenHidden = t.card.win ? t.card.win.firstFrameDrawn : "no window"
        mainWindow.visibleChanged.connect(hidden)
        t.biosPopup.biosUpdateClick()
        compare(bench.calls("otaUpdater"), ["otaUpdater.biosUpdate"])
        compare(t.biosPopup.titleInput, "BIOS Update in progress...")
        verify(t.card.win)
        tryCompare(t.card.win, "visible", true)
        tryCompare(mainWindow, "visible", false)
        mainWindow.visibleChanged.disconnect(hidden)
        compare(drawnWhenHidden, true)
        compare([t.card.win.width, t.card.win.height], [Screen.width, Screen.height])
        if (bench.galleryMode) {
            if (data.result === 0)
                bench.useLanguage("Chinese")
            tryCompare(t.card.win.contentItem, "width", Screen.width)
            wait(400)
            bench.grab(t.card.win, data.result === 1 ? "BiosUpdateing" : "BiosUpdateing-chinese", 0)
        }
        compare(t.ec.btnEnabled, false)

        otaUpdater.biosUpdateResultNotify(data.result)
        compare(mainWindow.visible, true)
        tryCompare(t.card.win, "visible", false)
        verify(!t.biosPopup.visible)
        compare(t.bios.btnText, data.result === 1 ? langSetting.checkUpdate : langSetting.downLoad)
        compare(t.bios.btnEnabled, data.result === 0)
        compare(t.bios.btnBack, data.result === 1 ? "#bbbfc3" : "#1e95d4")
        compare(t.card.isBiosUpdate, data.result === 0)
        compare(t.biosError !== null && t.biosError.visible, data.result === 0)
        if (data.result === 0) {
            tryCompare(t.biosError, "opened", true)
            shoot(testCase, "DeviceUpdateRec-bios-error", 0)
            mouseClick(findChild(t.biosError.contentItem, "reTryButton"))
            tryCompare(t.biosError, "visible", false)
        }
    }

    // A BIOS flash that an earlier start left running: no row offers an
    // update until it has ended, in any language; then the rows are as at the start.
    function test_a_bios_flash_left_running_by_an_earlier_start() {
        otaUpdater.biosFlashLeftRunning = true
        const t = makeCard()
        compare([t.ec.btnEnabled, t.bios.btnEnabled], [false, false])
        compare(t.bios.versionLine, "BIOS Update in progress...")
        shoot(testCase, "DeviceUpdateRec-bios-left-running", 0)
        press(t.bios)
        press(t.ec)
        compare(bench.calls("otaUpdater"), [])
        compare(bench.count("vornWebClient.biosUpdateRequestThread"), 0)
        bench.useLanguage("Japanese")
        compare(t.bios.versionLine, langSetting.biosUpdateing)
        shoot(testCase, "DeviceUpdateRec-bios-left-running-japanese", 0)
        bench.useLanguage("English")

        otaUpdater.biosFlashLeftRunning = false
        compare([t.ec.btnEnabled, t.bios.btnEnabled], [true, true])
        compare(t.bios.versionLine, "Current Version: 1.02")
        press(t.bios)
        compare(bench.count("vornWebClient.biosUpdateRequestThread"), 1)
    }

    function test_windows_row_opens_windows_update() {
        const t = makeCard()
        userOpened = true
        press(t.win)
        compare(bench.calls("otaUpdater"), ["otaUpdater.openWindowsUpdater"])
        compare(userOpened, false)
    }
}
