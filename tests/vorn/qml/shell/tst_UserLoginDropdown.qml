import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "UserLoginDropdown"

    Component {
        id: dropdownComponent
        // As in the language row of the user menu.
        Rectangle {
            property alias dropdown: dropdown
            x: 700
            y: 300
            width: 241
            height: 51
            UserLoginDropdown {
                id: dropdown
                anchors.right: parent.right
                anchors.rightMargin: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    function choose(dropdown, entry) {
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        mouseClick(dropdown.popup.contentItem.itemAtIndex(entry))
        tryCompare(dropdown.popup, "visible", false)
    }

    function test_start_language_selects_its_entry_data() {
        return [
            { tag: "Chinese", lang: "Chinese", entry: 0 },
            { tag: "Armenian", lang: "Armenian", entry: 1 },
            { tag: "Japanese", lang: "Japanese", entry: 2 },
            { tag: "Korean", lang: "Korean", entry: 3 },
            { tag: "unlisted", lang: "Klingon", entry: 1 },
        ]
    }

    function test_start_language_selects_its_entry(data) {
        bench.publish("LANG", data.lang)
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        compare(dropdown.currentIndex, data.entry)
        compare(dropdown.width, 102)
        compare(dropdown.height, 32)
    }

    function test_switch_to_chinese_shows_chinese_entries() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        const changed = spyComponent.createObject(dropdown, { target: dropdown, signalName: "langChange" })
        compare(dropdown.displayText, "English")
        shoot(dropdown.parent, "UserLoginDropdown-english")
        choose(dropdown, 0)
        compare(bench.calls(), ["appInfo.changeLang", "vornWebClient.getAllowQmlPostContact",
                                "appInfo.getQmlLanguage", "vornWebClient.contactInfoRequestThread"])
        compare(bench.args("appInfo.changeLang"), ["Chinese"])
        compare(bench.args("vornWebClient.contactInfoRequestThread"), ["Chinese"])
        compare(changed.count, 1)
        compare(currentLang, "Chinese")
        compare(dropdown.currentIndex, 0)
        compare(dropdown.langType, "Chinese")
        compare(dropdown.displayText, langSetting.chinese)
        verify(dropdown.displayText !== "Chinese", "the entries read in Chinese")
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        compare(dropdown.popup.contentItem.itemAtIndex(1).contentItem.text, langSetting.english)
        shoot(testCase, "UserLoginDropdown-chinese-open", 0)
    }

    function test_each_language_keeps_its_entry_data() {
        return [
            { tag: "Japanese", entry: 2, language: "Japanese" },
            { tag: "Korean", entry: 3, language: "Korean" },
            { tag: "English", entry: 1, language: "English" },
        ]
    }

    function test_each_language_keeps_its_entry(data) {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        choose(dropdown, data.entry)
        compare(bench.args("appInfo.changeLang"), [data.language])
        compare(currentLang, data.language)
        compare(dropdown.currentIndex, data.entry)
    }

    function test_no_second_contact_request_while_one_runs() {
        bench.answer("vornWebClient.getAllowQmlPostContact", true)
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        choose(dropdown, 2)
        compare(bench.count("appInfo.changeLang"), 1)
        compare(bench.count("vornWebClient.contactInfoRequestThread"), 0)
        compare(currentLang, "Japanese")
    }

    function test_list_is_wider_and_leaves_the_menu_open() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        userOpened = true
        mouseClick(dropdown)
        tryCompare(dropdown.popup, "opened", true)
        compare(userOpened, true)
        compare(dropdown.popup.width, 113)
        compare(dropdown.popup.height, 146)
        compare(dropdown.popup.y, -58)
        compare(dropdown.popup.contentItem.itemAtIndex(0).width, 111)
        shoot(testCase, "UserLoginDropdown-english-open", 0)
    }

    function test_choosing_the_language_in_force_switches_again() {
        const dropdown = createTemporaryObject(dropdownComponent, testCase).dropdown
        choose(dropdown, 1)
        compare(bench.args("appInfo.changeLang"), ["English"])
        compare(bench.count("vornWebClient.contactInfoRequestThread"), 1)
    }

    Component { id: spyComponent; SignalSpy {} }
}
