import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "RecommandRec"

    // The page root the strip reads its size from.
    Component {
        id: pageComponent
        Item {
            id: vornItem
            property alias strip: strip
            width: 1100
            height: 700
            RecommandRec { id: strip; x: 509; y: 540; width: 552; height: 150 }
        }
    }

    function page() {
        return createTemporaryObject(pageComponent, testCase)
    }

    // One product of a list load, as the web client reports it.
    function arrive(product) {
        bench.answer("recommendUpdateData.getModel", product.model)
        bench.answer("recommendUpdateData.getName", product.name || product.model + " name")
        bench.answer("recommendUpdateData.getDescription", product.description || "")
        bench.answer("recommendUpdateData.getPrice", product.price === undefined ? 99 : product.price)
        bench.answer("recommendUpdateData.getMoney", "USD")
        bench.answer("recommendUpdateData.getPurchaseLink", product.link === undefined ? "shop.example.com/" + product.model : product.link)
        bench.answer("recommendUpdateData.getImagePath", product.image || "")
        bench.answer("recommendUpdateData.getSortNo", product.sortNo || 0)
        bench.answer("recommendUpdateData.getVisibleFlag", product.visible === undefined ? 1 : product.visible)
        bench.answer("recommendUpdateData.getCode", product.code || "")
        vornWebClient.recommandInfoUpdateResult(2)
    }

    // The circles in the row, in their order (those being deleted have left it).
    function circles(strip) {
        const row = findChild(strip, "recommandRow")
        const list = []
        for (let i = 0; i < row.children.length; ++i)
            list.push(row.children[i])
        return list
    }

    function shown(strip) {
        return circles(strip).map(item => item.productModel)
    }

    // A circle where the row has placed it.
    function circle(strip, model) {
        waitForItemPolished(findChild(strip, "recommandRow"))
        const item = circles(strip).find(item => item.productModel === model)
        verify(item !== undefined, model)
        return item
    }

    function prepare() {
        bench.answer("deviceInfos.getAccessoryCodeForQml", "255")
    }

    function test_hidden_until_a_product_arrives() {
        const strip = page().strip
        verify(!strip.visible)
        arrive({ model: "D5304", sortNo: 1, code: "1" })
        verify(strip.visible)
        compare(shown(strip), ["D5304"], "code 255: nothing attached is known yet")
    }

    // A strip made after the list loaded (the page comes late after a
    // restart) shows what was announced, as it would have on arrival.
    function test_products_announced_before_the_strip_are_shown() {
        const product = (model, sortNo, extra) => Object.assign({
            sortNo: sortNo, visibleFlag: 1, model: model, name: model + " name", code: "", description: "",
            price: 99, money: "USD", purchaseLink: "shop.example.com/" + model, imagePath: "" }, extra || {})
        bench.answer("deviceInfos.getAccessoryCodeForQml", "4")
        bench.answer("recommendUpdateData.getAnnounced", [
            product("P3", 3), product("P1", 1, { price: 299.5 }), product("HIDDEN", 0, { visibleFlag: 0 }),
            product("P1", 9), product("ZUNO", 2, { code: "4" })])
        const strip = page().strip
        verify(strip.visible)
        compare(shown(strip), ["P1", "P3"])
        compare(circle(strip, "P1").popUpPriceText, "299.5 USD")
        arrive({ model: "P2", sortNo: 2 })
        compare(shown(strip), ["P1", "P2", "P3"], "later arrivals join them")
        shoot(strip, "RecommandRec-announced-before-english")
        bench.useLanguage("Japanese")
        shoot(strip, "RecommandRec-announced-before-japanese")
    }

    function test_arrivals_are_sorted_and_skipped() {
        const strip = page().strip
        arrive({ model: "P3", sortNo: 3 })
        arrive({ model: "P1", sortNo: 1, name: "First" })
        arrive({ model: "HIDDEN", sortNo: 0, visible: 0 })
        arrive({ model: "P1", sortNo: 9, name: "Again" })
        bench.answer("deviceInfos.getAccessoryCodeForQml", "4")
        arrive({ model: "Z1", sortNo: 2, code: "4" })
        arrive({ model: "P2", sortNo: 2, price: 299.5 })
        tryVerify(() => shown(strip).length === 3)
        compare(shown(strip), ["P1", "P2", "P3"])
        compare(circle(strip, "P1").toolTipText, "First", "a duplicate keeps its first values")
        compare(circle(strip, "P2").popUpPriceText, "299.5 USD")
        compare(circle(strip, "P3").popUpPriceText, "99 USD")
        compare(Object.keys(objMap).sort(), ["0", "P1", "P2", "P3"])
    }

    function test_attached_accessories_remove_their_products() {
        const strip = page().strip
        arrive({ model: "D5304", sortNo: 1, code: "1" })
        arrive({ model: "D5301", sortNo: 2, code: "2" })
        pipeClient.changeAccessoryType("zuno")
        tryVerify(() => shown(strip).length === 2)
        pipeClient.changeAccessoryType("dock")
        tryVerify(() => shown(strip).length === 1)
        compare(shown(strip), ["D5301"])
        verify(strip.visible)
        arrive({ model: "P9", sortNo: 3 })
        tryVerify(() => shown(strip).length === 2)
        compare(shown(strip), ["D5301", "P9"], "a removed product does not come back")
        pipeClient.changeAccessoryType("graphicscirra")
        tryVerify(() => shown(strip).length === 1)
        verify(strip.visible)
    }

    function test_the_last_removal_hides_the_strip() {
        const strip = page().strip
        arrive({ model: "D5301", sortNo: 1, code: "2" })
        pipeClient.changeAccessoryType("graphics")
        verify(!strip.visible)
    }

    function test_reload_notice_empties_everything() {
        const strip = page().strip
        arrive({ model: "P1", sortNo: 1 })
        arrive({ model: "P2", sortNo: 2 })
        vornWebClient.destoryRecommand()
        verify(!strip.visible)
        compare(Object.keys(objMap), [], "a new map without the placeholder")
        tryVerify(() => shown(strip).length === 0)
        arrive({ model: "P2", sortNo: 2 })
        tryVerify(() => shown(strip).length === 1)
        verify(strip.visible)
    }

    function test_click_opens_the_details_and_asks_once_data() {
        return [
            { tag: "accessory", code: "1", list: ["1"] },
            { tag: "product", code: "", list: [] },
        ]
    }

    function test_click_opens_the_details_and_asks_once(data) {
        const strip = page().strip
        arrive({ model: "M1", sortNo: 1, code: data.code, name: "Dock One", description: "<b>Fast</b>", price: 120 })
        bench.useLanguage("Japanese")
        compare(findChild(strip, "recommandPopup"), null, "made at its first opening")
        userOpened = true
        mouseClick(circle(strip, "M1"))
        compare(userOpened, false)
        compare(bench.args("vornWebClient.productInfoRequestThread"), [data.list, "M1", "Japanese", false])
        const popup = findChild(strip, "recommandPopup")
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, "popupTitle").text, "Dock One")
        compare(findChild(popup.contentItem, "popupDescription").text, "<b>Fast</b>", "shown as text")
        compare(findChild(popup.contentItem, "popupPrice").text, "120 USD")
        popup.close()
        tryCompare(popup, "visible", false)
        bench.answer("vornWebClient.getAllowQmlPostRecommandInfo", true)
        mouseClick(circle(strip, "M1"))
        compare(bench.count("vornWebClient.productInfoRequestThread"), 1, "no second request while one runs")
        compare(findChild(strip, "recommandPopup"), popup, "the same pop-up, kept")
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, "popupTitle").text, "Dock One")
    }

    function test_fresh_data_updates_the_circle_and_the_clicked_product() {
        const strip = page().strip
        arrive({ model: "A", sortNo: 1, code: "1" })
        arrive({ model: "B", sortNo: 2, code: "2" })
        mouseClick(circle(strip, "A"))
        const popup = findChild(strip, "recommandPopup")
        tryCompare(popup, "opened", true)
        popup.close()
        bench.answer("productUpdateData.accessoryModel", "B")
        bench.answer("productUpdateData.accessoryName", "B fresh")
        bench.answer("productUpdateData.accessoryPrice", 10)
        bench.answer("productUpdateData.accessoryMoney", "EUR")
        vornWebClient.productInfoUpdateResult(1)
        compare(circle(strip, "B").popUpTitleText, "B fresh")
        compare(findChild(popup.contentItem, "popupTitle").text, "A name", "the pop-up keeps the product clicked last")
        bench.answer("recommendUpdateData.getModel", "A")
        bench.answer("recommendUpdateData.getName", "A fresh")
        bench.answer("recommendUpdateData.getPurchaseLink", "")
        vornWebClient.recommandInfoUpdateResult(1)
        compare(findChild(popup.contentItem, "popupTitle").text, "A fresh", "also after the pop-up was closed")
        vornWebClient.recommandInfoUpdateResult(0)
        compare(circle(strip, "A").popUpTitleText, "A fresh")
    }

    function test_buy_button_data() {
        return [
            { tag: "link", link: "shop.example.com/dock", opened: "https://shop.example.com/dock/" },
            { tag: "empty link", link: "", opened: "https://www.talvex.com/" },
            { tag: "unsafe link", link: "shop.example.com @evil", opened: "https://www.talvex.com/" },
        ]
    }

    function test_buy_button(data) {
        const strip = page().strip
        arrive({ model: "A", sortNo: 1, link: data.link })
        mouseClick(circle(strip, "A"))
        const popup = findChild(strip, "recommandPopup")
        tryCompare(popup, "opened", true)
        mouseClick(findChild(popup.contentItem, "buyButton"))
        compare(bench.openedUrls(), [data.opened])
        tryCompare(popup, "visible", false)
    }

    function test_see_more_data() {
        return [
            { tag: "no contact", contact: "", opened: "https://www.talvex.com/" },
            { tag: "three fields", contact: "Co--==a@b.c--==www.co.example", opened: "https://www.talvex.com/" },
            { tag: "see-more address", contact: "Co--==a@b.c--==www.co.example--==more.example/all", opened: "https://more.example/all/" },
        ]
    }

    function test_see_more(data) {
        const strip = page().strip
        arrive({ model: "A", sortNo: 1 })
        bench.answer("vornWebClient.getContact", data.contact)
        mouseClick(findChild(strip, "seeMoreLink"))
        compare(bench.openedUrls(), [data.opened])
    }

    function test_fading_and_click_gating() {
        const root = page()
        const strip = root.strip
        arrive({ model: "A", sortNo: 1 })
        root.width = 620
        compare(findChild(strip, "recommandMid").opacity, 0.5)
        mouseClick(circle(strip, "A"))
        verify(!isOpen(findChild(strip, "recommandPopup")), "a faded circle takes no click")
        root.width = 700
        compare(findChild(strip, "recommandMid").opacity, 1)
        mouseClick(circle(strip, "A"))
        tryCompare(findChild(strip, "recommandPopup"), "opened", true)
        root.height = 590
        strip.height = 149
        tryCompare(findChild(strip, "recommandPopup"), "visible", false, 1000, "a page lower than the pop-up closes it")
    }
}
