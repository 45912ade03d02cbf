import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"
import "qrc:/Vorn/component/filePaths.js" as FilePaths

BenchCase {
    id: testCase
    name: "ZunoSettingExpModeRec"

    // The record that the page's records hold, read as the card is made.
    Component { id: cardComponent; ZunoSettingExpModeRec { x: 20; y: 20; record: ZunoPanelRecord {} } }

    // Stores what a scan of the installed applications would have found.
    readonly property var fiveApps: [
        { icon: "", name: "Editor", exe: "/opt/editor/editor.exe" },
        { icon: "", name: "Browser", exe: "/opt/browser/browser.exe" },
        { icon: "", name: "Player", exe: "/opt/player/player.exe" },
        { icon: "", name: "Terminal", exe: "/opt/terminal/terminal.exe" },
        { icon: "", name: "Mail", exe: "/opt/mail/mail.exe" },
    ]

    function makeCard(modeKeyState) {
        bench.answer("zunoFunctionSetting.getModeKeyState", modeKeyState)
        return createTemporaryObject(cardComponent, testCase)
    }

    function pick(dropdown, index) {
        mouseClick(dropdown)
        mouseClick(listEntry(dropdown, index))
        tryCompare(dropdown.popup, "visible", false)
    }

    function test_opens_expanded_on_the_stored_function_data() {
        return [
            { tag: "nothing stored", state: 0, height: 140, section: "powerModeSection" },
            { tag: "Shortcut Key", state: 1, section: "hotkeySection" },
            { tag: "Quick Launch", state: 2, section: "quickStartSection" },
        ]
    }

    function test_opens_expanded_on_the_stored_function(data) {
        const card = makeCard(data.state)
        verify(card.isExpand)
        compare(card.titleDropdown.currentIndex, data.state)
        compare(card.titleDropdown.previousIndex, data.state)
        compare([card.titleDropdown.x, card.titleDropdown.width], [243, 128])
        for (const name of ["powerModeSection", "hotkeySection", "quickStartSection"]) {
            compare(card[name].visible, name === data.section, name)
            compare(card[name].height > 0, name === data.section, name)
        }
        compare(card.height, 70 + card[data.section].height)
        compare(card.implicitHeight, card.height)
        if (data.height !== undefined)
            compare(card.height, data.height)
        compare(bench.count("zunoFunctionSetting.setModeKeyState"), 0, "opening writes nothing")
        compare(findChild(card, "expandMark").source.toString().endsWith("pathUp.svg"), true)
    }

    function test_power_mode_section_follows_the_host_page() {
        const card = makeCard(0)
        const value = findChild(card, "powerModeValue")
        compare(value.text, "")
        zunoFunctionSetting.currentPowerModeText = "Balanced"
        compare(value.text, "Balanced")
    }

    function test_changing_the_function_writes_and_refreshes() {
        bench.answer("zunoFunctionSetting.getAppExePath", "/opt/editor/editor.exe")
        const card = makeCard(2)
        compare(card.quickStartSection.appSubText, "/opt/editor/editor.exe")
        bench.answer("zunoFunctionSetting.getAppExePath", "")
        pick(card.titleDropdown, 2)
        compare(bench.count("zunoFunctionSetting.setModeKeyState"), 0, "the function already shown writes nothing")
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 0, "and refreshes nothing")
        pick(card.titleDropdown, 0)
        pick(card.titleDropdown, 2)
        compare(bench.args("zunoFunctionSetting.setModeKeyState", 0), [0])
        compare(bench.args("zunoFunctionSetting.setModeKeyState", 1), [2])
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 2, "each change refreshes")
        compare(card.quickStartSection.appSubText, "", "nothing is active after a change")
        verify(card.quickStartSection.visible)
    }

    function test_title_click_collapses_and_the_function_still_changes() {
        const card = makeCard(1)
        mouseClick(card, 100, 35)
        verify(!card.isExpand)
        compare(card.height, 70)
        verify(findChild(card, "expandMark").source.toString().endsWith("pathDown.svg"))
        pick(card.titleDropdown, 2)
        compare(bench.args("zunoFunctionSetting.setModeKeyState"), [2])
        compare(card.height, 70, "the section stays hidden while collapsed")
        verify(!card.quickStartSection.visible)
        mouseClick(card, 100, 35)
        verify(card.quickStartSection.visible)
        compare(card.height, 70 + card.quickStartSection.height)
    }

    function test_hotkey_capture_round_trip() {
        bench.answer("zunoFunctionSetting.getHotkeySuggestIndex", 3)
        const card = makeCard(1)
        const field = card.hotkeySection.manualHotkeyText
        const dropdown = card.hotkeySection.hotkeyDropdown
        compare(field.text, "")
        compare(dropdown.currentIndex, 3)

        // A click into the field starts the input; the back end records.
        mouseClick(field)
        verify(field.activeFocus)
        compare(bench.args("zunoFunctionSetting.setHotkeyMenualInputing"), [true])
        bench.answer("zunoFunctionSetting.getHotkeyMenual", "LCtrl + D")
        zunoFunctionSetting.hotkeyMenualChanged()
        compare(field.text, "LCtrl + D")
        compare(dropdown.currentIndex, 0, "a recorded combination replaces the suggested one")
        bench.answer("zunoFunctionSetting.getHotkeyMenual", "LCtrl + LShift + S")
        zunoFunctionSetting.hotkeyMenualChanged()
        compare(field.text, "LCtrl + LShift + S", "the last combination is shown")

        // Any press on the window ends the input.
        zunoFunctionSetting.mainWindowsPressed()
        verify(!field.focus)
        compare(bench.args("zunoFunctionSetting.setHotkeyMenualInputing"), [false])
        compare(bench.count("zunoFunctionSetting.setHotkeyMenualInputing"), 2)
        zunoFunctionSetting.mainWindowsPressed()
        compare(bench.count("zunoFunctionSetting.setHotkeyMenualInputing"), 2, "no input, nothing to end")

        // An invalid combination empties the field.
        mouseClick(field)
        bench.answer("zunoFunctionSetting.getHotkeyMenual", "")
        zunoFunctionSetting.hotkeyMenualChanged()
        compare(field.text, "")
        compare(bench.calls("zunoFunctionSetting.setHotkeySuggestIndex"), [], "recording writes nothing of the card's")
    }

    function test_typed_keys_show_without_a_recording() {
        const card = makeCard(1)
        const field = card.hotkeySection.manualHotkeyText
        card.hotkeySection.hotkeyDropdown.currentIndex = 4
        mouseClick(field)
        keyClick(Qt.Key_Q)
        compare(field.text, "q")
        compare(card.hotkeySection.hotkeyDropdown.currentIndex, 0)
        compare(bench.calls("zunoFunctionSetting.set"), ["zunoFunctionSetting.setHotkeyMenualInputing"])
    }

    function test_suggested_shortcut_pick_data() {
        return [
            { tag: "Show Desktop empties the field", index: 1, field: "" },
            { tag: "None keeps the recorded hotkey", index: 0, field: "LCtrl + D" },
        ]
    }

    function test_suggested_shortcut_pick(data) {
        bench.answer("zunoFunctionSetting.getHotkeyMenual", "LCtrl + D")
        const card = makeCard(1)
        const field = card.hotkeySection.manualHotkeyText
        compare(field.text, "LCtrl + D")
        bench.answer("zunoFunctionSetting.getHotkeySuggestIndex", data.index)
        pick(card.hotkeySection.hotkeyDropdown, data.index)
        compare(bench.args("zunoFunctionSetting.setHotkeySuggestIndex"), [data.index])
        compare(field.text, data.field)
        compare(card.hotkeySection.hotkeyDropdown.currentIndex, data.index)
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 1, "the pick refreshes the card")
    }

    function test_changing_the_function_ends_a_hotkey_input() {
        const card = makeCard(1)
        const field = card.hotkeySection.manualHotkeyText
        mouseClick(field)
        verify(field.focus)
        pick(card.titleDropdown, 0)
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 1)
        // The back end answers the refresh's call with its signal.
        zunoFunctionSetting.mainWindowsPressed()
        verify(!field.focus)
        compare(bench.args("zunoFunctionSetting.setHotkeyMenualInputing"), [false])
    }

    function test_suggested_shortcut_width_data() {
        return [
            { tag: "English at start", lang: "Armenian", width: 158 },
            { tag: "English", lang: "English", width: 158 },
            { tag: "Japanese", lang: "Japanese", width: 188 },
            { tag: "Chinese", lang: "Chinese", width: 128 },
            { tag: "Korean", lang: "Korean", width: 128 },
        ]
    }

    function test_suggested_shortcut_width(data) {
        currentLang = data.lang
        const dropdown = makeCard(1).hotkeySection.hotkeyDropdown
        compare(dropdown.width, data.width)
        compare(dropdown.x + dropdown.width, 436 - 30)
        compare(dropdown.count, 12)
    }

    // Clicks the entry of a target in the open dialog's list, as the user
    // picks it, and the dialog's Open.
    function pickInDialog(dialog, path) {
        let list = null
        tryVerify(() => (list = findChild(testCase.Overlay.overlay, "fileDialogListView")
                         || findChild(testCase.Overlay.overlay, "folderDialogListView")) !== null)
        let entry = null
        tryVerify(() => {
            for (let i = 0; i < list.count && entry === null; ++i) {
                const item = list.itemAtIndex(i)
                if (item !== null && FilePaths.toLocalPath(String(item.fileUrl)) === path)
                    entry = item
            }
            return entry !== null
        }, 5000, "the dialog lists " + path)
        mouseClick(entry)
        dialog.accept()
    }

    function test_quick_start_targets_data() {
        return [
            { tag: "folder", button: "folderSelectButton", dialog: "folderDialog",
              path: "/My Pictures", save: "saveFolderToRegistry", getter: "getFolderToRegistry", shown: "folderSubText" },
            { tag: "file", button: "fileSelectButton", dialog: "fileDialog",
              path: "/notes #1.txt", save: "saveFileToRegistry", getter: "getFileToRegistry", shown: "fileSubText" },
        ]
    }

    // The dialogs hand over what the user chose, not the folder they show,
    // as a file URL text that names the target.
    function test_quick_start_targets(data) {
        const path = bench.installationFolder + data.path
        verify(bench.writeFile(data.tag === "folder" ? path + "/keep.txt" : path, "target"))
        bench.answer("zunoFunctionSetting.getAppExePath", "/opt/editor/editor.exe")
        const card = makeCard(2)
        const section = card.quickStartSection
        compare(section.appSubText, "/opt/editor/editor.exe")
        const dialog = section[data.dialog]
        // Where the dialog opens: the user's folders hold the target.
        dialog.currentFolder = FilePaths.toUrl(bench.installationFolder)

        mouseClick(findChild(card, data.button))
        tryCompare(dialog, "visible", true)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(bench.calls("zunoFunctionSetting.s"), [], "a rejected dialog writes and refreshes nothing")

        // The back end makes the choice the one active target.
        const chosen = FilePaths.toUrl(path)
        bench.answer("zunoFunctionSetting.getAppExePath", "")
        bench.answer("zunoFunctionSetting." + data.getter, chosen)
        mouseClick(findChild(card, data.button))
        tryCompare(dialog, "visible", true)
        pickInDialog(dialog, path)
        const stored = bench.args("zunoFunctionSetting." + data.save)
        compare(stored.length, 1)
        verify(stored[0].startsWith("file:///"), stored[0])
        compare(FilePaths.toLocalPath(stored[0]), path, "the chosen target, not the dialog's folder")
        compare(section[data.shown], chosen)
        compare(section.appSubText, "", "the application is no longer active")
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 1)
    }

    function test_quick_start_application_from_the_picker() {
        const card = makeCard(2)
        const section = card.quickStartSection
        const picker = section.zunoSettingExpModeAppPopup
        mouseClick(findChild(card, "appSelectButton"))
        tryCompare(picker, "opened", true)
        compare(bench.count("zunoFunctionSetting.getInstalledAppsAsync"), 1)
        zunoFunctionSetting.installedAppsReady(fiveApps)
        tryVerify(() => picker.appListView.itemAtIndex(3) !== null)
        mouseClick(picker.appListView.itemAtIndex(3))
        bench.answer("zunoFunctionSetting.getAppExePath", "/opt/terminal/terminal.exe")
        mouseClick(picker.submitBtn)
        tryCompare(picker, "visible", false)
        compare(bench.args("zunoFunctionSetting.setAppExePath"), ["/opt/terminal/terminal.exe"])
        compare(section.appSubText, "/opt/terminal/terminal.exe")

        // Cancelled, the picker still has the card read the state again.
        mouseClick(findChild(card, "appSelectButton"))
        tryCompare(picker, "opened", true)
        mouseClick(picker.cancelBtn)
        tryCompare(picker, "visible", false)
        compare(bench.count("zunoFunctionSetting.setAppExePath"), 1)
        compare(bench.count("zunoFunctionSetting.setWindowsPressed"), 2)
        compare(section.appSubText, "/opt/terminal/terminal.exe")
    }

    function test_long_path_wraps_and_grows_the_card() {
        bench.answer("zunoFunctionSetting.getFileToRegistry", "file:///" + "averyveryverylongfoldername/".repeat(6) + "file.txt")
        const card = makeCard(2)
        const row = findChild(card, "fileRow")
        const subText = findChild(row, "rowSubText")
        compare(subText.width, 226)
        verify(subText.lineCount > 2, "wrapped at any character")
        compare(row.height, 16 + findChild(row, "rowLabel").height + 6 + subText.height + 16)
        compare(card.height, 70 + card.quickStartSection.height)
    }

    function test_language_switch_keeps_the_choices() {
        bench.answer("zunoFunctionSetting.getHotkeySuggestIndex", 5)
        const card = makeCard(1)
        bench.useLanguage("Chinese")
        compare(card.titleDropdown.currentIndex, 1)
        compare(card.titleDropdown.displayText, "快捷键")
        compare(card.hotkeySection.hotkeyDropdown.currentIndex, 5)
        compare(bench.calls("zunoFunctionSetting.set"), [], "switching writes nothing")
    }

    function test_gallery_data() {
        return [
            { tag: "en", language: "English", lang: "Armenian" },
            { tag: "zh", language: "Chinese", lang: "Chinese" },
        ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        currentLang = data.lang
        zunoFunctionSetting.currentPowerModeText = data.tag === "en" ? "Balanced" : "均衡模式"
        shoot(makeCard(0), "ZunoSettingExpModeRec-mode-" + data.tag)
        bench.answer("zunoFunctionSetting.getHotkeyMenual", "LCtrl + D")
        shoot(makeCard(1), "ZunoSettingExpModeRec-hotkey-" + data.tag)
        bench.answer("zunoFunctionSetting.getFolderToRegistry", "file:///home/user/Pictures/Screenshots")
        shoot(makeCard(2), "ZunoSettingExpModeRec-quickstart-" + data.tag)
    }
}
