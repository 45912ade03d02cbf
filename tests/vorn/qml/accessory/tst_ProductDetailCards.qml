import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "ProductDetailCards"

    Component { id: dockComponent; DockProductDetailRec { x: 20; y: 20; record: DockDetailRecord {} } }
    Component { id: graphicsComponent; GraphicsDetailRec { x: 20; y: 20; record: GraphicsDetailRecord {} } }
    Component { id: zunoComponent; ZunoProductDetailRec { x: 20; y: 20; record: ZunoDetailRecord {} } }

    function component(kind) {
        return kind === "dock" ? dockComponent : kind === "graphics" ? graphicsComponent : zunoComponent
    }

    function report(result, code, link) {
        bench.answer("productUpdateData.accessoryCode", code)
        bench.answer("productUpdateData.accessoryDetailLink", link)
        vornWebClient.productInfoUpdateResult(result)
    }

    function clickLink(card) {
        userOpened = true
        mouseClick(findChild(card, "linkIcon"))
        compare(userOpened, false)
        return bench.openedUrls()
    }

    function test_links_data() {
        const family = "https://www.talvex.example/vorn/"
        return [
            { tag: "dock, built in", kind: "dock", reports: [], opened: family },
            { tag: "zuno, built in", kind: "zuno", reports: [], opened: "https://zuno.talvex.example/" },
            { tag: "dock at start-up", kind: "dock", reports: [[2, "1", "shop.example/dock"]], opened: "https://shop.example/dock/" },
            { tag: "dock, on request", kind: "dock", reports: [[1, "1", "shop.example/dock"]], opened: family },
            { tag: "dock, another code", kind: "dock", reports: [[2, "4", "shop.example/zuno"]], opened: family },
            { tag: "dock, then a failure", kind: "dock", reports: [[2, "1", "shop.example/dock"], [0, "1", ""]], opened: family },
            { tag: "dock, an empty link", kind: "dock", reports: [[2, "1", "shop.example/dock"], [2, "1", ""]], opened: "https://shop.example/dock/" },
            { tag: "graphics, code 5 while graphicscirra", kind: "graphics", link: "graphicscirra", reports: [[2, "5", "shop.example/cirra"]], opened: "https://shop.example/cirra/" },
            { tag: "graphics, code 5 while graphics", kind: "graphics", link: "graphics", reports: [[2, "5", "shop.example/cirra"]], opened: family },
            { tag: "graphics, nothing attached", kind: "graphics", link: "disconnected", reports: [[2, "2", "shop.example/ardo"]], opened: family },
            { tag: "zuno at start-up", kind: "zuno", reports: [[2, "4", "shop.example/zuno"]], opened: "https://shop.example/zuno/" },
            { tag: "dock, a link to another host", kind: "dock", reports: [[2, "1", "shop.example@evil.example/dock"]], opened: family },
            { tag: "dock, a link with a blank", kind: "dock", reports: [[2, "1", "shop.example /dock"]], opened: family },
        ]
    }

    function test_links(data) {
        bench.answer("pipeClient.getConnectModelLink", data.link === undefined ? "" : data.link)
        const card = createTemporaryObject(component(data.kind), testCase)
        for (const [result, code, link] of data.reports)
            report(result, code, link)
        compare(clickLink(card), [data.opened])
    }

    function test_built_in_links_are_installation_settings_data() {
        return [
            { tag: "dock", kind: "dock", opened: "https://family.example/pc/" },
            { tag: "graphics", kind: "graphics", opened: "https://family.example/pc/" },
            { tag: "zuno", kind: "zuno", opened: "https://zuno.example/" },
        ]
    }

    function test_built_in_links_are_installation_settings(data) {
        dataPath = bench.installationFolder + "/links.ini"
        verify(bench.writeFile(dataPath, "[SupportData]\nfamilyPage=family.example/pc\nzunoSite=zuno.example\n"))
        bench.answer("pipeClient.getConnectModelLink", "")
        const card = createTemporaryObject(component(data.kind), testCase)
        compare(clickLink(card), [data.opened])
        report(2, data.kind === "zuno" ? "4" : "1", "shop.example/other")
        report(0, "", "")
        compare(clickLink(card), [data.opened, data.opened], "a failed fetch goes back to the setting")
    }

    function test_row_outside_the_icon_opens_nothing() {
        const card = createTemporaryObject(dockComponent, testCase)
        userOpened = true
        mouseClick(card, 100, 35)
        compare(userOpened, false)
        compare(bench.openedUrls(), [])
        compare([card.width, card.height], [436, 70])
        const icon = findChild(card, "linkIcon")
        compare([icon.x, icon.y], [387, 25])
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const card = createTemporaryObject(zunoComponent, testCase)
        shoot(card, "ZunoProductDetailRec-" + data.tag)
    }
}
