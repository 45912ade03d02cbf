import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "ZunoSettingExpModeAppPopup"

    Component { id: pickerComponent; ZunoSettingExpModeAppPopup {} }

    // Five applications as the scan finds them, in its order, one listed
    // twice and one without a picture.
    function fiveApps() {
        const icon = bench.installationFolder + "/icons/editor.png"
        verify(bench.makePicture(icon, 32, 32, "#1E95D4"))
        return [
            { icon: icon, name: "Editor", exe: "/opt/editor/editor.exe" },
            { icon: "", name: "Browser", exe: "/opt/browser/browser.exe" },
            { icon: icon, name: "Editor", exe: "/opt/editor/editor.exe" },
            { icon: icon, name: "A player with a name far too long for its cell", exe: "/opt/a/very/long/path/to/the/player/that/does/not/fit/player.exe" },
            { icon: icon, name: "Mail", exe: "/opt/mail/mail.exe" },
        ]
    }

    function openPicker() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        picker.open()
        tryCompare(picker, "opened", true)
        return picker
    }

    function row(picker, index) {
        tryVerify(() => picker.appListView.itemAtIndex(index) !== null, 5000, "row " + index)
        return picker.appListView.itemAtIndex(index)
    }

    function test_opening_scans_and_lists_five_applications() {
        const picker = openPicker()
        compare([picker.width, picker.height], [500, 580])
        compare(picker.x, (testCase.width - 500) / 2, "centred in the window")
        compare(bench.calls("zunoFunctionSetting."), ["zunoFunctionSetting.getInstalledAppsAsync"])
        compare(picker.appModel.count, 0)
        verify(picker.idRotatingImage.spinning)
        verify(!picker.submitBtn.enabled)
        compare(picker.submitBtn.background.color, "#b1b1b1")

        const apps = fiveApps()
        zunoFunctionSetting.installedAppsReady(apps)
        compare(picker.appModel.count, 5, "every entry, unsorted, duplicates kept")
        for (let i = 0; i < 5; ++i)
            compare([picker.appModel.get(i).name, picker.appModel.get(i).exe], [apps[i].name, apps[i].exe])
        verify(!picker.idRotatingImage.spinning)
        verify(!picker.submitBtn.enabled, "no row is selected yet")
        const first = row(picker, 0)
        tryCompare(findChild(first, "appIcon"), "status", Image.Ready)
        compare(findChild(row(picker, 1), "appIcon").source.toString(), "", "an entry without a picture shows none")
        verify(findChild(row(picker, 3), "appName").truncated, "a long name ends in an ellipsis")
        verify(findChild(row(picker, 3), "appPath").truncated, "and so does a long path")
        verify(!findChild(first, "appName").truncated)
        shoot(picker.contentItem, "ZunoSettingExpModeAppPopup-list-en", 20)
    }

    function test_submit_stores_the_selected_application() {
        const picker = openPicker()
        zunoFunctionSetting.installedAppsReady(fiveApps())
        mouseClick(row(picker, 1))
        compare(picker.appListView.selectedRow, 1)
        mouseClick(row(picker, 4))
        compare(picker.appListView.selectedRow, 4)
        compare(row(picker, 4).color, "#33333333")
        verify(!Qt.colorEqual(row(picker, 1).color, "#33333333"), "the earlier row loses the selection")
        verify(picker.submitBtn.enabled)
        compare(picker.submitBtn.background.color, "#1e95d4")
        mouseClick(picker.submitBtn)
        tryCompare(picker, "visible", false)
        compare(bench.calls("zunoFunctionSetting."), ["zunoFunctionSetting.getInstalledAppsAsync",
            "zunoFunctionSetting.setAppExePath", "zunoFunctionSetting.cancelGetInstalledApps"])
        compare(bench.args("zunoFunctionSetting.setAppExePath"), ["/opt/mail/mail.exe"])
        verify(!picker.idRotatingImage.spinning)

        // The next opening starts afresh.
        picker.open()
        tryCompare(picker, "opened", true)
        compare(bench.count("zunoFunctionSetting.getInstalledAppsAsync"), 2)
        compare(picker.appModel.count, 0, "the rows of the last opening are gone")
        compare(picker.appListView.selectedRow, -1)
        verify(!picker.submitBtn.enabled)
    }

    function test_cancel_escape_and_outside_clicks() {
        const picker = openPicker()
        zunoFunctionSetting.installedAppsReady(fiveApps())
        mouseClick(row(picker, 2))
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(picker.opened, "only the buttons close it")
        mouseClick(picker.cancelBtn)
        tryCompare(picker, "visible", false)
        compare(bench.count("zunoFunctionSetting.setAppExePath"), 0)
        compare(bench.count("zunoFunctionSetting.cancelGetInstalledApps"), 1)
        verify(!picker.submitBtn.enabled)
    }

    function test_selected_row_without_a_program() {
        const picker = openPicker()
        zunoFunctionSetting.installedAppsReady([{ icon: "", name: "Broken", exe: "" }])
        mouseClick(row(picker, 0))
        ignoreWarning("Selected item at index 0 is undefined or does not have an 'exe' property.")
        mouseClick(picker.submitBtn)
        tryCompare(picker, "visible", false)
        compare(bench.count("zunoFunctionSetting.setAppExePath"), 0)
    }

    function test_search_field_filters_nothing() {
        const picker = openPicker()
        zunoFunctionSetting.installedAppsReady(fiveApps())
        verify(!picker.idRotatingImage.spinning)
        mouseClick(picker.searchField)
        verify(picker.idRotatingImage.spinning, "the indicator turns while the field has the focus")
        keyClick(Qt.Key_M)
        picker.searchField.text = "ma\nil"
        compare(picker.searchField.text, "mail", "line breaks are removed")
        compare(picker.appModel.count, 5, "the list is never filtered")
        const icon = findChild(picker.contentItem, "searchIcon")
        verify(icon.source.toString().endsWith("close.svg"))
        mouseClick(icon)
        verify(!picker.searchField.activeFocus)
        verify(!picker.idRotatingImage.spinning)
        verify(icon.source.toString().endsWith("ZunoSettingSearch.svg"))
        mouseClick(icon)
        verify(picker.searchField.activeFocus)
        mouseClick(findChild(picker.contentItem, "titleArea"))
        verify(!picker.searchField.activeFocus, "a click on the title takes the focus")
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const picker = openPicker()
        zunoFunctionSetting.installedAppsReady(fiveApps())
        mouseClick(row(picker, 4))
        shoot(testCase, "ZunoSettingExpModeAppPopup-" + data.tag, 0)
    }
}
