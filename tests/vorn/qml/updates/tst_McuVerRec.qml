import QtQuick
import QtTest
import "qrc:/Vorn/component"

UpdateScreensCase {
    id: testCase
    name: "McuVerRec"

    Component {
        id: cardComponent
        McuVerRec {}
    }

    function prepareCase() {
        bench.answer("vornWebClient.getMcuReleaseNotesEn", "Dock firmware notes")
        bench.answer("vornWebClient.getMcuNoteEn", "Keep the dock plugged in.")
    }

    // Three cards, as the three accessory pages place them.
    function makeCards() {
        const cards = []
        for (let i = 0; i < 3; ++i)
            cards.push(createTemporaryObject(cardComponent, testCase, { x: 20, y: 20 + 160 * i, expand: true }))
        return cards
    }

    function row(card) {
        return findChild(card, "mcuUpdateExpander")
    }

    function version(card) {
        return findChild(card, "mcuVersionText").text
    }

    function press(card) {
        mouseClick(findChild(row(card), "updateBtn"))
    }

    function found(cards) {
        press(cards[0])
        vornWebClient.mcuTextShow("Dock_MCU_v2.10")
        vornWebClient.showMcuUpdateVersion("2.10")
        vornWebClient.mcuUpdateResult(0)
        vornWebClient.stopProgressBar("mcu")
    }

    function downloaded(cards) {
        found(cards)
        vornWebClient.mcuDownLoadResult(0)
    }

    function test_start_and_version_signals() {
        bench.publish("MCUVER", "2.05")
        const cards = makeCards()
        compare(version(cards[0]), "2.05")
        compare(cards[0].height, 147)
        cards[0].expand = false
        compare(cards[0].height, 70)
        bench.answer("pipeClient.getMcuVer", "2.06")
        pipeClient.mcuUpdateRequestResult()
        compare(cards.map(version), ["2.06", "2.06", "2.06"])
        pipeClient.changeMcuVerText("2.07")
        compare(cards.map(version), ["2.07", "2.07", "2.07"])
    }

    function test_without_an_accessory_the_version_is_empty() {
        const cards = makeCards()
        compare(version(cards[0]), "")
    }

    function test_check_results_move_every_card_data() {
        return [ { tag: "0", result: 0, text: "Download updates", update: true, opens: true },
                 { tag: "1", result: 1, text: "Check for updates", update: false, none: true },
                 { tag: "2", result: 2, text: "Download updates", update: true },
                 { tag: "3", result: 3, text: "Check for updates", update: false },
                 { tag: "error", result: -1, text: "Check for updates", update: false } ]
    }

    function test_check_results_move_every_card(data) {
        const cards = makeCards()
        press(cards[1])
        compare(bench.calls("vornWebClient"), ["vornWebClient.sendMcuUpdateRequest"])
        verify(row(cards[1]).checking)
        verify(!row(cards[0]).checking, "only the pressed card shows the check line")
        compare(row(cards[1]).btnEnabled, true)
        if (data.result < 0)
            vornWebClient.mcuUpdateRequestErr()
        else
            vornWebClient.mcuUpdateResult(data.result)
        vornWebClient.stopProgressBar("ec")
        verify(row(cards[1]).checking)
        otaUpdater.stopProgressBar()
        verify(!row(cards[1]).checking)
        for (const card of cards) {
            compare(row(card).btnText, data.text)
            compare(card.hasUpdate, data.update)
            compare(row(card).btnBack, data.update ? "#1e95d4" : "#fefefe")
        }
        compare(mcuPopup.visible, data.opens === true)
        compare(noUpdatePopup.visible, data.none === true)
        if (data.opens) {
            compare(mcuPopup.titleInput, "MCU Update Available")
            compare(mcuPopup.descriptionText, "Dock firmware notes")
        }
    }

    function test_download_and_update_through_the_shared_popup() {
        const cards = makeCards()
        found(cards)
        compare([mcuFileName, mcuUpdateVer], ["Dock_MCU_v2.10", "2.10"])
        compare(row(cards[2]).title, "Dock_MCU_v2.10")
        tryCompare(mcuPopup, "opened", true)
        shoot(testCase, "McuVerRec-found", 0)
        mcuPopup.close()
        tryCompare(mcuPopup, "visible", false)
        press(cards[0])
        tryCompare(mcuPopup, "opened", true)
        compare([mcuPopup.downLoadVisible, mcuPopup.updateVisible], [true, false])
        vornWebClient.showMcuProgress("50.00%", 0.5, 61)
        compare([mcuPopup.progressText, mcuPopup.downLoadWidth, mcuPopup.isLoadingText], ["50.00%", 222, "2"])
        vornWebClient.showMcuFileSize("1.50MB")
        compare(mcuPopup.sizeText, "1.50MB")
        vornWebClient.mcuDownLoadResult(0)
        for (const card of cards)
            compare(row(card).btnText, "Update Now")
        compare([mcuPopup.updateVisible, mcuPopup.packageNameVisible], [true, true])
        mcuPopup.close()
        tryCompare(mcuPopup, "visible", false)
        isConnect = 0
        press(cards[1])
        tryCompare(mcuPopup, "opened", true)
        compare([mcuPopup.downLoadTitleInput, mcuPopup.updateVisible], [langSetting.dlFinTitle, true])

        otaUpdater.mcuUpdateResultNotify(1)
        verify(!mcuPopup.visible)
        for (const card of cards) {
            compare([row(card).btnText, row(card).btnEnabled, card.hasUpdate], ["Check for updates", false, false])
            compare(row(card).title, "")
        }
        pipeClient.changeMcuVerText("2.10")
        compare(row(cards[0]).btnEnabled, true)
        compare(version(cards[0]), "2.10")
    }

    function test_a_failed_download_keeps_the_download_offer() {
        const cards = makeCards()
        found(cards)
        vornWebClient.mcuDownLoadResult(1)
        tryCompare(downLoadPackageFailed, "opened", true)
        verify(!mcuPopup.visible)
        compare(row(cards[0]).btnText, "Download updates")
    }

    function test_failed_and_refused_updates_offer_the_update_again_data() {
        return [ { tag: "updater reports 0" }, { tag: "service refuses the update mode" } ]
    }

    function test_failed_and_refused_updates_offer_the_update_again(data) {
        const cards = makeCards()
        downloaded(cards)
        mcuPopup.updateTimerStatus = true
        if (data.tag === "updater reports 0")
            otaUpdater.mcuUpdateResultNotify(0)
        else
            pipeClient.mcuUpdateResultNotify("failed")
        tryCompare(mcuUpdateEorrorPopup, "opened", true)
        verify(!mcuPopup.visible)
        compare(mcuPopup.updateTimerStatus, false)
        for (const card of cards) {
            compare([row(card).btnText, row(card).btnEnabled, card.hasUpdate], ["Update Now", true, true])
            compare(row(card).btnBack, "#1e95d4")
        }
    }

    function test_language_switch_keeps_the_state_and_sets_the_width_data() {
        return [ { tag: "Chinese", text: "下载更新", width: 90 },
                 { tag: "Japanese", text: "ｱｯﾌﾟﾃﾞｰﾄのﾀﾞｳﾝﾛｰﾄﾞ", width: 120 },
                 { tag: "Korean", text: "업데이트 다운로드", width: 120 } ]
    }

    function test_language_switch_keeps_the_state_and_sets_the_width(data) {
        const cards = makeCards()
        found(cards)
        mcuPopup.close()
        appInfo.changeLang(data.tag)
        compare(row(cards[0]).btnText, data.text)
        compare(row(cards[0]).btnWidth, data.width)
        if (data.tag === "Chinese")
            shoot(testCase, "McuVerRec-chinese", 0)
    }
}
