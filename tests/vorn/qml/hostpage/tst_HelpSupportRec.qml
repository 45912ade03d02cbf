import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "HelpSupportRec"

    Component {
        id: cardComponent
        HelpSupportRec { x: 20; y: 20 }
    }

    function find(card, name) {
        const item = findChild(card, name)
        verify(item !== null, name)
        return item
    }

    // What a rich-text area shows, as plain text.
    function shown(area) {
        return area.getText(0, area.length)
    }

    function card() {
        return createTemporaryObject(cardComponent, testCase)
    }

    function openArea(card) {
        mouseClick(find(card, "helpSupRec"))
        mouseClick(find(card, "afterSalesRec"))
    }

    function clickLink(card, row) {
        mouseClick(findChild(find(card, row), "linkArea"))
    }

    function test_states_and_heights() {
        const help = card()
        compare(help.height, 70, "closed")
        userOpened = true
        mouseClick(find(help, "helpSupRec"))
        compare(userOpened, false)
        compare(help.height, 287, "open, area closed")
        verify(find(help, "detailsRec").visible)
        verify(!find(help, "afterSalesRecExpand").visible)
        mouseClick(find(help, "afterSalesRec"))
        compare(help.afterSalesExpand, true)
        compare(find(help, "afterSalesRecExpand").height, 180, "no warranty text yet")
        compare(help.height, 287 + 180)
        shoot(testCase, "HelpSupportRec-open-defaults", 0)

        bench.answer("hostUpdateData.hostWarrantyInfo", "Two years.\nKeep the receipt.")
        vornWebClient.warrantyInfoUpdateResult(1)
        const area = find(help, "afterSalesRecExpand")
        compare(area.height, area.expandHeight, "content-sized once a warranty text is set")
        verify(area.expandHeight > 180)

        mouseClick(find(help, "helpSupRec"))
        compare(help.height, 70)
        compare(help.afterSalesExpand, false, "closing the card closes the area")
        mouseClick(find(help, "helpSupRec"))
        compare(help.height, 287, "the card opens with the area closed")
    }

    function test_one_request_per_opening_while_none_runs() {
        const help = card()
        bench.useLanguage("Chinese")
        openArea(help)
        compare(bench.count("vornWebClient.contactInfoRequestThread"), 1)
        compare(bench.args("vornWebClient.contactInfoRequestThread"), ["Chinese"])
        mouseClick(find(help, "afterSalesRec"))
        compare(bench.count("vornWebClient.contactInfoRequestThread"), 1, "closing starts none")
        bench.answer("vornWebClient.getAllowQmlPostContact", true)
        mouseClick(find(help, "afterSalesRec"))
        compare(help.afterSalesExpand, true)
        compare(bench.count("vornWebClient.contactInfoRequestThread"), 1, "a request still runs")
    }

    function test_contact_block() {
        const help = card()
        openArea(help)
        compare(find(help, "corporateText").text, "Talvex", "the installation's default")
        compare(find(help, "emailLink").text, "service@talvex.com")
        compare(find(help, "websiteText").text, "www.talvex.com")
        bench.answer("vornWebClient.getContact", "Talvex Ltd--==help@example.com--==--==www.more.example")
        vornWebClient.contactInfoUpdateResult(1)
        compare(find(help, "corporateText").text, "Talvex Ltd")
        compare(find(help, "emailLink").text, "help@example.com")
        compare(find(help, "websiteText").text, "", "an empty field empties its line")
        bench.answer("vornWebClient.getContact", "Other--==x@y.z--==www.other.example--==")
        vornWebClient.contactInfoUpdateResult(0)
        compare(find(help, "corporateText").text, "Talvex Ltd", "a failure keeps what is shown")
        vornWebClient.contactInfoUpdateResult(1)
        mouseClick(find(help, "websiteArea"))
        compare(bench.openedUrls(), ["https://www.other.example/"])
    }

    function test_installation_settings_with_empty_values() {
        dataPath = bench.installationFolder + "/support-empty.ini"
        verify(bench.writeFile(dataPath, "[SupportData]\ncompanyName=Acme\nsupportEmail=\nwebsiteHost=\nproductWebsite=\n"))
        const help = card()
        openArea(help)
        compare(find(help, "corporateText").text, "Acme")
        compare(find(help, "emailLink").text, "")
        mouseClick(find(help, "websiteArea"))
        clickLink(help, "detailsRec")
        compare(bench.openedUrls(), [], "no address, nothing opened")
    }

    function test_warranty_text_is_shown_as_text() {
        const help = card()
        bench.answer("hostUpdateData.hostWarrantyInfo", "Line one\nLine <b>two</b>")
        vornWebClient.warrantyInfoUpdateResult(1)
        const area = find(help, "supportText")
        verify(area.text.indexOf("line-height:140%") >= 0, area.text)
        compare(shown(area), "Line one\u2028Line <b>two</b>", "one line per line feed, markup shown as text")
    }

    function test_remaining_warranty_sentence_data() {
        return [
            { tag: "45 days", days: "45", key: "inWarrantyMonth", value: "1" },
            { tag: "60 days", days: "60", key: "inWarrantyMonths", value: "2" },
            { tag: "29 days", days: "29", key: "inWarrantyDays", value: "29" },
            { tag: "1 day", days: "1", key: "inWarrantyDay", value: "1" },
            { tag: "0 days", days: "0", key: "outWarranty", value: "" },
            { tag: "negative", days: "-3", key: "outWarranty", value: "" },
        ]
    }

    function test_remaining_warranty_sentence(data) {
        const help = card()
        vornWebClient.warrantyTimeSignal(data.days)
        const expected = langSetting[data.key].replace("%1", data.value)
        compare(shown(find(help, "warrantyTimeText")), expected)
        compare(help.warrantyTimeLeft, Number(data.days))
    }

    function test_total_warranty_period_data() {
        return [
            { tag: "1", total: "1", shown: "1 day" },
            { tag: "12", total: "12", shown: "12 days" },
            { tag: "30", total: "30", shown: "1 month" },
            { tag: "59", total: "59", shown: "1 month" },
            { tag: "60", total: "60", shown: "2 months" },
            { tag: "730", total: "730", shown: "24 months" },
            { tag: "0", total: "0", shown: "0 months" },
        ]
    }

    function test_total_warranty_period(data) {
        const help = card()
        openArea(help)
        const bar = find(help, "warrantyTimeBar")
        verify(!bar.visible, "hidden until the period arrives")
        vornWebClient.warrantyTimeSignal("365")
        vornWebClient.warrantyTimeTotalSignal(data.total, "2027/05/01")
        compare(find(help, "totalWarrantyTimeText").text, data.shown)
        compare(find(help, "warrantyTimeEndText").text, "End 2027/05/01")
        verify(bar.visible)
    }

    function test_used_part_of_the_bar() {
        const help = card()
        vornWebClient.warrantyTimeSignal("365")
        vornWebClient.warrantyTimeTotalSignal("730", "2027/05/01")
        compare(find(help, "warrantyTimeBar").progressBarWidth, 165)
        openArea(help)
        shoot(testCase, "HelpSupportRec-warranty", 0)
    }

    function test_link_rows_data() {
        return [
            { tag: "nothing received", signal: "", link: "", opened: "https://www.talvex.com/" },
            { tag: "faq link", signal: "faq", link: "www.example.com/faq", opened: "https://www.example.com/faq/" },
            { tag: "play link", signal: "play", link: "help.example.com", opened: "https://help.example.com/" },
            { tag: "empty link", signal: "faq", link: "", opened: "https://www.talvex.com/" },
            { tag: "user part", signal: "faq", link: "www.example.com@evil.example", opened: "https://www.talvex.com/" },
            { tag: "blank", signal: "play", link: "www.example.com/a b", opened: "https://www.talvex.com/" },
            { tag: "backslash", signal: "faq", link: "evil.example\\.example.com", opened: "https://www.talvex.com/" },
            { tag: "scheme", signal: "faq", link: "javascript:alert(1)", opened: "https://www.talvex.com/" },
            { tag: "no host", signal: "play", link: "/path", opened: "https://www.talvex.com/" },
        ]
    }

    function test_link_rows(data) {
        const help = card()
        if (data.signal === "faq") {
            bench.answer("vornWebClient.getFAQWebsite", data.link)
            vornWebClient.faqLinkUpdateResult(1)
        } else if (data.signal === "play") {
            bench.answer("vornWebClient.getPlayWebsite", data.link)
            vornWebClient.playLinkUpdateResult(1)
        }
        mouseClick(find(help, "helpSupRec"))
        userOpened = true
        clickLink(help, data.signal === "play" ? "helpRec" : "detailsRec")
        compare(userOpened, false)
        compare(bench.openedUrls(), [data.opened])
    }

    function test_failed_link_request_keeps_the_link() {
        const help = card()
        bench.answer("vornWebClient.getFAQWebsite", "www.example.com/faq")
        vornWebClient.faqLinkUpdateResult(1)
        bench.answer("vornWebClient.getFAQWebsite", "")
        vornWebClient.faqLinkUpdateResult(0)
        mouseClick(find(help, "helpSupRec"))
        clickLink(help, "detailsRec")
        compare(bench.openedUrls(), ["https://www.example.com/faq/"])
    }
}
