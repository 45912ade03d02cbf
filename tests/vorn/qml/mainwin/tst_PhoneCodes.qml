import QtQuick
import QtTest

MainWindowCase {
    id: testCase
    name: "PhoneCodes"

    function test_validate_phone_number_data() {
        return [
            { tag: "+86, 11 different digits", code: "+86", number: "13812345678", valid: true },
            { tag: "+86, 11 equal digits", code: "+86", number: "11111111111", valid: false },
            { tag: "+86, 10 digits", code: "+86", number: "1381234567", valid: false },
            { tag: "+1, blanks and hyphens", code: "+1", number: "415 555-01 23", valid: true },
            { tag: "1 without plus", code: "1", number: "4155550123", valid: true },
            { tag: "+81, 11 digits", code: "+81", number: "09012345678", valid: true },
            { tag: "+82, 10 digits", code: "+82", number: "0101234567", valid: false },
            { tag: "+44, 8 digits", code: "+44", number: "12345678", valid: false },
            { tag: "+44, 7 digits", code: "+44", number: "1234567", valid: true },
            { tag: "+44, 9 digits", code: "+44", number: "123456789", valid: true },
            { tag: "+49, one digit", code: "+49", number: "5", valid: true },
            { tag: "+49, one digit repeated", code: "+49", number: "5555", valid: false },
            { tag: "two plus signs", code: "++86", number: "1", valid: true },
            { tag: "empty number, unknown code", code: "+49", number: "", valid: true },
            { tag: "empty number, +86", code: "+86", number: "", valid: false },
            { tag: "code named like an object member", code: "constructor", number: "12", valid: true },
        ]
    }

    function test_validate_phone_number(data) {
        const host = createHost()
        compare(host.main.validatePhoneNumber(data.code, data.number), data.valid)
    }

    function elements(list) {
        const all = []
        for (let i = 0; i < list.count; ++i)
            all.push(list.get(i))
        return all
    }

    function findList(main) {
        return findChild(main, "phoneCodeList")
    }

    function test_list_grouped_a_to_z() {
        const host = createHost()
        const all = elements(findList(host.main))
        compare(all.length, 233)
        const letters = all.map(e => e.numberIndex)
        compare(letters.slice().sort(), letters, "grouped in alphabetical order")
        verify(letters.indexOf("X") < 0)
        for (const e of all)
            verify(e.modelData.startsWith(e.value + " "), e.modelData)
        const canarias = all.filter(e => e.modelData.indexOf("Islas Canarias") >= 0)[0]
        compare(canarias.numberIndex, "I")
        const korea = all.filter(e => e.modelData.endsWith(" South Korea"))[0]
        compare(korea.numberIndex, "S")
        const china = all.filter(e => e.modelData === "+86 China")[0]
        compare([china.value, china.numberIndex], ["+86", "C"])
    }

    // Grouped by the English initial, A first, the table's order kept
    // within a letter: neither the table's order nor sorted by name.
    function test_list_groups_a_table_out_of_order() {
        const country = (english, chinese, code) => ({ english_name: english, chinese_name: chinese,
                                                       country_code: "", phone_code: code })
        bench.publish("countryCodeJson", JSON.stringify([
            country("Zambia", "赞比亚", "260"), country("Brazil", "巴西", "55"),
            country("Angola", "安哥拉", "244"), country("Bahamas", "巴哈马", "1242"),
            country("Islas Canarias", "加那利群岛", "34"), country("Belgium", "比利时", "32")]))
        const host = createHost()
        compare(elements(findList(host.main)).map(e => [e.numberIndex, e.value, e.modelData]), [
            ["A", "+244", "+244 Angola"], ["B", "+55", "+55 Brazil"], ["B", "+1242", "+1242 Bahamas"],
            ["B", "+32", "+32 Belgium"], ["I", "+34", "+34 Islas Canarias"], ["Z", "+260", "+260 Zambia"]])
    }

    function test_list_follows_the_language_data() {
        return [
            { tag: "Chinese", lang: "Chinese", china: "+86 中国" },
            { tag: "Japanese", lang: "Japanese", china: "+86 China" },
            { tag: "back to English", lang: "English", china: "+86 China" },
        ]
    }

    function test_list_follows_the_language(data) {
        const host = createHost()
        const list = findList(host.main)
        bench.useLanguage(data.lang)
        appInfo.changeLanguageToQml()
        const all = elements(list)
        compare(all.length, 233)
        const china = all.filter(e => e.value === "+86")[0]
        compare([china.modelData, china.numberIndex], [data.china, "C"])
    }

    // A language switch renames the rows in place: the code chosen in a
    // drop-down stays chosen, and is still the one sent.
    function test_language_switch_keeps_the_chosen_code() {
        const host = createHost()
        const login = created(host, "loginPopup")
        login.open()
        login.loginMethod = 2
        tryCompare(login, "opened", true)
        const picker = findChild(login.contentItem, "areaCodeRec")
        picker.setAreaCode("+57")
        const row = picker.currentIndex
        bench.useLanguage("Chinese")
        appInfo.changeLanguageToQml()
        compare(picker.currentIndex, row)
        compare(login.phoneAreaCodeForLogin, "+57")
        compare(findList(host.main).get(row).modelData, "+57 哥伦比亚")
    }

    function test_no_table_gives_an_empty_list() {
        bench.publish("countryCodeJson", undefined)
        const host = createHost()
        compare(findList(host.main).count, 0)
    }
}
