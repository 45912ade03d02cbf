import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "GraphicsRGBRec"

    Component {
        id: cardComponent
        GraphicsRGBRec { x: 20; y: 20; record: GraphicsRGBRecord {} }
    }

    function make(link) {
        bench.answer("pipeClient.getConnectModelLink", link)
        const card = createTemporaryObject(cardComponent, testCase)
        return { card: card, toggle: findChild(card, "graphicsRGBSwitch"), tabs: findChild(card, "colorTabBar") }
    }

    function sent() {
        const words = []
        for (let i = 0; i < bench.count("pipeClient.setGraphicsRGB"); ++i)
            words.push(bench.args("pipeClient.setGraphicsRGB", i)[0])
        return words
    }

    function test_creation_data() {
        return [
            { tag: "graphics", link: "graphics", asks: 1, on: true, height: 167 },
            { tag: "graphicscirra", link: "graphicscirra", asks: 1, on: true, height: 167 },
            { tag: "dock", link: "dock", asks: 0, on: false, height: 70 },
            { tag: "nothing yet", link: "", asks: 0, on: false, height: 70 },
        ]
    }

    function test_creation(data) {
        const c = make(data.link)
        compare(bench.count("pipeClient.getGraphicsRGB"), data.asks)
        compare(c.toggle.selected, data.on, "on until the report when a dock is attached")
        compare(c.card.height, data.height)
        compare(c.card.implicitHeight, data.height)
        compare(sent(), [])
    }

    function test_status_reports_data() {
        return [
            { tag: "white", word: "white", on: true, tab: 0 },
            { tag: "red", word: "red", on: true, tab: 4 },
            { tag: "blue", word: "blue", on: true, tab: 1 },
            { tag: "shutdown", word: "shutdown", on: false, tab: 3 },
            { tag: "cyan", word: "cyan", on: false, tab: 3 },
            { tag: "purplishred", word: "purplishred", on: false, tab: 3 },
        ]
    }

    function test_status_reports(data) {
        const c = make("graphics")
        pipeClient.graphicsRGBStatusSignal("green")
        pipeClient.graphicsRGBStatusSignal(data.word)
        compare(c.toggle.selected, data.on)
        compare(c.card.previousGraphicsRGBSwitchSeleted, data.on)
        compare(c.tabs.currentIndex, data.tab)
        compare(c.card.previousGraphicsRGBSelected, data.tab)
        compare(c.card.height, data.on ? 167 : 70)
        compare(findChild(c.card, "stateText").text, data.on ? "On" : "Close")
    }

    function test_tab_click_round_trip_data() {
        return [
            { tag: "successed", answer: "successed", tab: 1, confirmed: 1 },
            { tag: "failed", answer: "failed", tab: 4, confirmed: 4 },
            { tag: "no answer", answer: "", tab: 1, confirmed: 4 },
        ]
    }

    function test_tab_click_round_trip(data) {
        const c = make("graphics")
        pipeClient.graphicsRGBStatusSignal("red")
        userOpened = true
        mouseClick(c.tabs.itemAt(1))
        compare(userOpened, false)
        compare(sent(), ["blue"])
        compare(bench.calls("pipeClient.settingFlagReset"), ["pipeClient.settingFlagReset"])
        verify(!c.toggle.enabled)
        verify(!c.tabs.enabled)
        mouseClick(c.tabs.itemAt(2))
        compare(sent(), ["blue"], "locked while the request waits")
        if (data.answer === "")
            pipeClient.settingFlagResetSignal()
        else
            pipeClient.setGraphicsRGBResultSignal(data.answer)
        verify(c.toggle.enabled)
        verify(c.tabs.enabled)
        compare(c.tabs.currentIndex, data.tab)
        compare(c.card.previousGraphicsRGBSelected, data.confirmed)
        mouseClick(c.tabs.itemAt(c.tabs.currentIndex))
        compare(sent().length, 2, "the current tab sends its word again")
    }

    function test_switch_round_trip_data() {
        return [
            { tag: "on, successed with the saved blue", from: "shutdown", answer: "successed", status: "blue", on: true, tab: 1 },
            { tag: "on, failed", from: "shutdown", answer: "failed", on: false, tab: -1 },
            { tag: "off, successed", from: "green", answer: "successed", status: "shutdown", on: false, tab: 3 },
            { tag: "off, failed", from: "green", answer: "failed", on: true, tab: 3 },
        ]
    }

    function test_switch_round_trip(data) {
        const c = make("graphicscirra")
        pipeClient.graphicsRGBStatusSignal(data.from)
        mouseClick(c.toggle)
        compare(sent(), [data.from === "shutdown" ? "on" : "shutdown"])
        compare(c.card.height, data.from === "shutdown" ? 167 : 70, "the card follows the switch at once")
        pipeClient.setGraphicsRGBResultSignal(data.answer)
        if (data.status !== undefined)
            pipeClient.graphicsRGBStatusSignal(data.status)
        compare(c.toggle.selected, data.on)
        compare(c.tabs.currentIndex, data.tab)
        compare(c.card.height, data.on ? 167 : 70)
    }

    function test_attach_asks_again() {
        const c = make("disconnected")
        pipeClient.changeAccessoryType("disconnected")
        pipeClient.changeAccessoryType("zuno")
        compare(bench.count("pipeClient.getGraphicsRGB"), 0)
        pipeClient.changeAccessoryType("graphicscirra")
        compare(bench.count("pipeClient.getGraphicsRGB"), 1)
    }

    function test_look_and_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_look_and_gallery(data) {
        bench.useLanguage(data.language)
        const c = make("graphics")
        pipeClient.graphicsRGBStatusSignal("blue")
        const white = c.tabs.itemAt(0)
        const blue = c.tabs.itemAt(1)
        compare([white.width, white.height], [40, 40])
        compare(blue.x - white.x, 57)
        verify(blue.contentItem.source.toString().endsWith("blueButtonChecked.svg"))
        verify(white.contentItem.source.toString().endsWith("whiteButton.svg"))
        shoot(c.card, "GraphicsRGBRec-blue-" + data.tag)
        pipeClient.graphicsRGBStatusSignal("shutdown")
        compare(c.toggle.background.children[0].border.color, "#333333", "the dark edge while off")
        shoot(c.card, "GraphicsRGBRec-off-" + data.tag)
    }
}
