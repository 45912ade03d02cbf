import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/Vorn/component"
import "qrc:/Vorn/component/updateFlow.js" as Flow

UpdateScreensCase {
    id: testCase
    name: "CustomUpdatePopup"

    Component {
        id: popupComponent
        CustomUpdatePopup {
            property var heard: []
            titleInput: langSetting.haveBiosVer
            versionInput: "Vorn BIOS 1.04"
            descriptionText: "Fixes <b>fan</b> noise.\nFaster start."
            noteText: "Keep the adapter plugged in."
            packageNameText: "P6201_BIOS_v1.04"
            onMcuDownLoadClick: heard.push("mcuDownLoad")
            onMcuUpdateClick: heard.push("mcuUpdate")
            onEcDownLoadClick: heard.push("ecDownLoad")
            onEcUpdateClick: heard.push("ecUpdate")
            onBiosDownLoadClick: heard.push("biosDownLoad")
            onBiosUpdateClick: heard.push("biosUpdate")
            onAppDownLoadClick: heard.push("appDownLoad")
            onAppUpdateClick: heard.push("appUpdate")
        }
    }

    function opened(kind) {
        const popup = createTemporaryObject(popupComponent, testCase, { deviceType: kind })
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    // The visible texts and buttons of the pop-up, by what they show.
    function shown(popup) {
        const seen = []
        for (const child of Array.from(findChild(popup, "content").children)) {
            if (child.visible && child.text !== undefined && child.text !== "")
                seen.push(child.text)
        }
        return seen
    }

    function button(popup, text) {
        for (const child of Array.from(findChild(popup, "content").children)) {
            if (child.visible && child.text === text && child.clicked !== undefined)
                return child
        }
        return null
    }

    function bars(popup) {
        const tracks = Array.from(findChild(popup, "content").children).filter(c => c.radius === 20)
        return { download: tracks[0], busy: tracks[1] }
    }

    function test_the_four_states_in_three_languages_data() {
        return [ { tag: "English", language: "" }, { tag: "Chinese", language: "Chinese" },
                 { tag: "Japanese", language: "Japanese" } ]
    }

    function test_the_four_states_in_three_languages(data) {
        if (data.language)
            bench.useLanguage(data.language)
        const popup = opened("bios")
        // The pointer of an earlier click would leave a button in its hover colour.
        mouseMove(testCase, 5, 5)
        compare([popup.width, popup.height, popup.modal, popup.closePolicy], [500, 580, true, Popup.NoAutoClose])
        const notes = [langSetting.newVerText, popup.descriptionText, langSetting.noteText, popup.noteText]
        const common = [langSetting.haveBiosVer, "Vorn BIOS 1.04"].concat(notes)
        compare(shown(popup), common.concat([langSetting.downLoadPopup, langSetting.cancel]), "a fresh pop-up offers")
        Flow.offer(popup, langSetting.haveBiosVer, langSetting)
        compare(shown(popup), common.concat([langSetting.downLoadPopup, langSetting.cancel]))
        shoot(testCase, "CustomUpdatePopup-offer-" + data.tag, 0)

        Flow.downloading(popup)
        Flow.progress(popup, "42.50%", 0.425, 61)
        popup.sizeText = "512.00KB"
        compare(shown(popup), common.concat([langSetting.isUpdateing, langSetting.currentPro + "42.50%", "512.00KB",
                                             langSetting.updateTime.replace("%1", "2"), langSetting.cancel]))
        compare(bars(popup).download.visible, true)
        compare(bars(popup).download.children[0].width, Math.round(445 * 0.425))
        shoot(testCase, "CustomUpdatePopup-downloading-" + data.tag, 0)

        Flow.downloaded(popup, langSetting)
        compare(shown(popup), common.concat([langSetting.dlFinTitle, "P6201_BIOS_v1.04", langSetting.updateNow,
                                             langSetting.cancel]))
        shoot(testCase, "CustomUpdatePopup-downloaded-" + data.tag, 0)

        Flow.updating(popup, langSetting.biosUpdateing)
        compare(shown(popup), [langSetting.biosUpdateing, "Vorn BIOS 1.04"].concat(notes))
        verify(bars(popup).busy.visible)
        tryVerify(() => bars(popup).busy.children[0].width > 20, 3000, "the busy bar sweeps")
        shoot(testCase, "CustomUpdatePopup-updating-" + data.tag, 0)
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(popup.opened, "no button, no escape, no outside click")
    }

    // Only Cancel and its twin carry a border; the blue buttons are blue to
    // their edges, also under the pointer.
    function test_buttons_as_drawn_data() {
        return [
            { tag: "Download", state: "offer", text: "downLoadPopup", width: 152, x: 91,
              fill: "#1E95D4", hovered: "#00A0F3", label: "#FFFFFF", border: 0 },
            { tag: "Update Now", state: "downloaded", text: "updateNow", width: 152, x: 91,
              fill: "#1E95D4", hovered: "#00A0F3", label: "#FFFFFF", border: 0 },
            { tag: "Cancel", state: "offer", text: "cancel", width: 152, x: 261,
              fill: "#FEFEFE", hovered: "#EEF2F4", label: "#333333", border: 1 },
            { tag: "cancel download", state: "downloading", text: "cancel", width: 130, x: 185,
              fill: "#FEFEFE", hovered: "#EEF2F4", label: "#333333", border: 1 },
        ]
    }

    function test_buttons_as_drawn(data) {
        const popup = opened("ec")
        if (data.state === "downloading")
            Flow.downloading(popup)
        if (data.state === "downloaded")
            Flow.downloaded(popup, langSetting)
        const shown = button(popup, langSetting[data.text])
        compare([shown.x, shown.width, shown.height, shown.background.radius], [data.x, data.width, 31, 5])
        compare(shown.y + shown.height, popup.height - 28)
        verify(Qt.colorEqual(shown.contentItem.color, data.label), "label " + shown.contentItem.color)
        for (const hovered of [false, true]) {
            if (hovered)
                mouseMove(shown, 20, 5)
            const fill = hovered ? data.hovered : data.fill
            tryVerify(() => Qt.colorEqual(shown.background.color, fill), 1000, "fill " + shown.background.color)
            // As the window shows it: the pop-up lies on the window's overlay.
            const image = grabImage(testCase.Window.window.contentItem)
            const edge = shown.mapToItem(null, 0, 15)
            verify(Qt.colorEqual(image.pixel(edge.x, edge.y), data.border ? "#8E8E8F" : fill),
                   "left edge " + image.pixel(edge.x, edge.y))
            verify(Qt.colorEqual(image.pixel(edge.x + 3, edge.y), fill), "inside " + image.pixel(edge.x + 3, edge.y))
        }
    }

    function test_texts_of_the_service_are_plain() {
        const popup = opened("ec")
        const view = Array.from(findChild(popup, "content").children).filter(
                         c => c.contentChildren !== undefined && c.text === popup.descriptionText)[0]
        const area = view.contentChildren[0]
        compare(area.text, "Fixes <b>fan</b> noise.\nFaster start.")
        compare(area.textFormat, Text.PlainText)
    }

    function test_minutes_and_the_full_bar_data() {
        return [ { tag: "0 s", time: 0, minutes: "1" }, { tag: "60 s", time: 60, minutes: "1" },
                 { tag: "61 s", time: 61, minutes: "2" }, { tag: "119 s", time: 119, minutes: "2" },
                 { tag: "120 s", time: 120, minutes: "3" } ]
    }

    function test_minutes_and_the_full_bar(data) {
        const popup = opened("ec")
        Flow.downloading(popup)
        Flow.progress(popup, "100.00%", 1, data.time)
        compare(popup.isLoadingText, data.minutes)
        compare(popup.downLoadWidth, 445)
        compare(bars(popup).download.width - 8, 445, "the fill meets the track less its margins")
    }

    function test_buttons_emit_the_kind_of_the_instance_data() {
        return [ { tag: "mcu" }, { tag: "ec" }, { tag: "bios" }, { tag: "app" }, { tag: "other" } ]
    }

    function test_buttons_emit_the_kind_of_the_instance(data) {
        const popup = opened(data.tag)
        mouseClick(button(popup, langSetting.downLoadPopup))
        Flow.downloaded(popup, langSetting)
        popup.downLoadVisible = false
        mouseClick(button(popup, langSetting.updateNow))
        compare(popup.heard, data.tag === "other" ? [] : [data.tag + "DownLoad", data.tag + "Update"])
        compare(appUpdateDownloadFlag, data.tag === "app")
        verify(popup.opened, "Download and Update Now leave the pop-up to its owner")
    }

    function test_cancel_closes_without_a_call() {
        const popup = opened("ec")
        mouseClick(button(popup, langSetting.cancel))
        tryCompare(popup, "visible", false)
        compare(popup.heard, [])
        compare(bench.calls("vornWebClient"), [])
    }

    function test_cancel_download_asks_first_data() {
        return [ { tag: "mcu", call: "vornWebClient.abrodDownLoadMcuPackages" },
                 { tag: "ec", call: "vornWebClient.abrodDownLoadEcPackages" },
                 { tag: "bios", call: "vornWebClient.abrodDownLoadBiosPackages" },
                 { tag: "app", call: "vornWebClient.abrodDownLoadAppPackages" },
                 { tag: "other", call: "" } ]
    }

    function test_cancel_download_asks_first(data) {
        const popup = opened(data.tag)
        Flow.downloading(popup)
        appUpdateDownloadFlag = true
        appPopup.updateingBarVisible = true
        mouseClick(button(popup, langSetting.cancel))
        const ask = Array.from(popup.contentData).filter(c => c.titleTextInput === langSetting.canDown)[0]
        tryCompare(ask, "opened", true)
        compare(ask.textInput, langSetting.canDownPopup)
        shoot(testCase, "CustomUpdatePopup-cancel-download", 0)
        ask.closePopup()
        tryCompare(ask, "visible", false)
        verify(popup.opened, "No keeps the download")
        compare(bench.calls("vornWebClient"), [])

        mouseClick(button(popup, langSetting.cancel))
        tryCompare(ask, "opened", true)
        ask.abrodDownLoad()
        tryCompare(popup, "visible", false)
        verify(!ask.visible)
        compare(bench.calls("vornWebClient"), data.call ? [data.call] : [])
        compare(appUpdateDownloadFlag, data.tag !== "app")
        compare(appPopup.updateingBarVisible, data.tag !== "app")
    }
}
