import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "AccessoryInfoCards"

    Component { id: dockComponent; DockDeviceInfoRec { x: 20; y: 20; record: DockInfoRecord {} } }
    Component { id: graphicsComponent; GraphicsInfoRec { x: 20; y: 20; graphicsRecord: GraphicsInfoRecord {} } }
    Component { id: zunoComponent; ZunoDeviceInfoRec { x: 20; y: 20; record: ZunoInfoRecord {} } }

    function component(kind) {
        return kind === "dock" ? dockComponent : kind === "graphics" ? graphicsComponent : zunoComponent
    }

    // Product data of one accessory, as the web client holds them while it
    // reports them.
    function report(result, code, name, model) {
        bench.answer("productUpdateData.accessoryCode", code)
        bench.answer("productUpdateData.accessoryName", name)
        bench.answer("productUpdateData.accessoryModel", model)
        vornWebClient.productInfoUpdateResult(result)
    }

    function test_built_in_pairs_data() {
        return [
            { tag: "dock", kind: "dock", link: "", name: "Vorn Dock", model: "D5304" },
            { tag: "zuno", kind: "zuno", link: "", name: "Vorn Zuno", model: "D5302" },
            { tag: "graphics attached", kind: "graphics", link: "graphics", name: "Vorn Graphics Ardo", model: "D5301" },
            { tag: "graphicscirra attached", kind: "graphics", link: "graphicscirra", name: "Vorn Graphics Cirra", model: "D5303" },
            { tag: "graphics card, nothing yet", kind: "graphics", link: "", name: "Vorn Graphics Cirra", model: "D5303" },
            { tag: "graphics card, dock", kind: "graphics", link: "dock", name: "Vorn Graphics Cirra", model: "D5303" },
        ]
    }

    function test_built_in_pairs(data) {
        bench.answer("pipeClient.getConnectModelLink", data.link)
        bench.answer("deviceInfos.getGraphicsType", "NVIDIA GeForce RTX 4060 8GB")
        const card = createTemporaryObject(component(data.kind), testCase)
        compare([card.mcuName, card.mcuModel], [data.name, data.model])
        compare(card.values.slice(0, 2), [data.name, data.model])
        if (data.kind === "graphics")
            compare(card.gpuModel, "NVIDIA GeForce RTX 4060 8GB")
        if (data.kind === "zuno")
            compare(card.record.zunoSNCode, "default")
        compare(bench.count("deviceInfos.getGraphicsType"), data.kind === "graphics" ? 1 : 0)
        compare(bench.count("pipeClient.getMcuVersion"), 0)
    }

    // Each row sends the name "New name" and the model "D9" unless it says.
    function test_product_data_data() {
        return [
            { tag: "dock at start-up", kind: "dock", link: "", result: 2, code: "1", name: "New name", model: "D9" },
            { tag: "dock on request: the name only", kind: "dock", link: "", result: 1, code: "1", name: "New name", model: "D5304" },
            { tag: "dock, another code", kind: "dock", link: "", result: 2, code: "4", name: "Vorn Dock", model: "D5304" },
            { tag: "dock, a failed fetch", kind: "dock", link: "", result: 0, code: "1", name: "Vorn Dock", model: "D5304" },
            { tag: "dock, host data", kind: "dock", link: "", result: 3, code: "1", name: "Vorn Dock", model: "D5304" },
            { tag: "zuno at start-up", kind: "zuno", link: "", result: 2, code: "4", name: "New name", model: "D9" },
            { tag: "code 5 with graphicscirra", kind: "graphics", link: "graphicscirra", result: 2, code: "5", name: "New name", model: "D9" },
            { tag: "code 5 with graphics", kind: "graphics", link: "graphics", result: 2, code: "5", name: "Vorn Graphics Ardo", model: "D5301" },
            { tag: "code 2 with graphics", kind: "graphics", link: "graphics", result: 2, code: "2", name: "New name", model: "D9" },
            { tag: "empty data are taken", kind: "dock", link: "", result: 2, code: "1", sent: "", name: "", model: "" },
        ]
    }

    function test_product_data(data) {
        bench.answer("pipeClient.getConnectModelLink", data.link)
        const card = createTemporaryObject(component(data.kind), testCase)
        report(data.result, data.code, data.sent === undefined ? "New name" : data.sent,
               data.sent === undefined ? "D9" : data.sent)
        compare([card.mcuName, card.mcuModel], [data.name, data.model])
    }

    function test_graphics_generation_follows_the_attach() {
        bench.answer("pipeClient.getConnectModelLink", "graphics")
        bench.answer("deviceInfos.getGraphicsType", "NVIDIA GeForce RTX 4060 8GB")
        const card = createTemporaryObject(graphicsComponent, testCase)
        bench.answer("deviceInfos.getGraphicsType", "NVIDIA GeForce RTX 5060 Ti 16GB")
        pipeClient.changeAccessoryType("graphicscirra")
        compare([card.mcuName, card.mcuModel], ["Vorn Graphics Cirra", "D5303"])
        compare(card.gpuModel, "NVIDIA GeForce RTX 5060 Ti 16GB")
        verify(!card.record.checkGpuModelTimer.running, "a name with its memory size starts no poll")
        report(2, "5", "Vorn Graphics Cirra X", "D7")
        bench.answer("pipeClient.getConnectModelLink", "graphicscirra")
        report(2, "5", "Vorn Graphics Cirra X", "D7")
        compare([card.mcuName, card.mcuModel], ["Vorn Graphics Cirra X", "D7"])
        pipeClient.changeAccessoryType("graphicscirra")
        compare(card.mcuName, "Vorn Graphics Cirra X", "the same generation again keeps its data")
        pipeClient.changeAccessoryType("graphics")
        compare([card.mcuName, card.mcuModel], ["Vorn Graphics Ardo", "D5301"])
    }

    function test_graphics_card_poll_is_bounded() {
        bench.answer("deviceInfos.getGraphicsType", "Unknown GPU")
        const card = createTemporaryObject(graphicsComponent, testCase)
        pipeClient.changeAccessoryType("graphics")
        verify(card.record.checkGpuModelTimer.running)
        compare(card.record.checkGpuModelTimer.interval, 2000)
        for (let tick = 1; tick < card.record.maxGpuPolls; ++tick)
            card.record.checkGpuModelTimer.triggered()
        verify(card.record.checkGpuModelTimer.running)
        card.record.checkGpuModelTimer.triggered()
        verify(!card.record.checkGpuModelTimer.running, "the poll gives up after its last tick")
        compare(bench.count("deviceInfos.getGraphicsType"), 1 + 1 + card.record.maxGpuPolls)
        pipeClient.changeAccessoryType("graphics")
        verify(card.record.checkGpuModelTimer.running, "the next attach polls again")
        bench.answer("deviceInfos.getGraphicsType", "NVIDIA GeForce RTX 4060 8GB")
        card.record.checkGpuModelTimer.triggered()
        verify(!card.record.checkGpuModelTimer.running, "a name with its memory size ends the poll")
        pipeClient.changeAccessoryType("graphics")
        bench.answer("deviceInfos.getGraphicsType", "Unknown GPU")
        pipeClient.changeAccessoryType("graphics")
        pipeClient.changeAccessoryType("disconnected")
        verify(!card.record.checkGpuModelTimer.running, "another accessory ends the poll")
    }

    function test_zuno_attach_and_serial_number() {
        const card = createTemporaryObject(zunoComponent, testCase)
        pipeClient.changeAccessoryType("zuno")
        pipeClient.changeAccessoryType("zuno")
        pipeClient.changeAccessoryType("dock")
        compare(bench.count("pipeClient.getMcuVersion"), 2)
        pipeClient.getVornZunoSnCodeResultSignal("0123456789ABCD")
        compare(card.record.zunoSNCode, "0123456789ABCD")
        compare(card.values, ["Vorn Zuno", "D5302"], "the serial number is shown nowhere")
    }

    function test_open_and_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_open_and_gallery(data) {
        bench.useLanguage(data.language)
        bench.answer("pipeClient.getConnectModelLink", "graphicscirra")
        bench.answer("deviceInfos.getGraphicsType", "NVIDIA GeForce RTX 5060 Ti 16GB")
        const card = createTemporaryObject(graphicsComponent, testCase)
        const header = findChild(card, "header")
        compare(findChild(card, "arrow").x, 391)
        userOpened = true
        mouseClick(header)
        compare(userOpened, false)
        verify(card.expand)
        const rows = findChild(card, "rows")
        compare(findChild(card, "body").height, rows.height + 40)
        compare(card.height, 70 + rows.height + 40 + 7)
        userOpened = true
        mouseClick(findChild(card, "body"), 5, 5)
        compare(userOpened, false)
        verify(card.expand, "a click on the body changes nothing else")
        shoot(card, "GraphicsInfoRec-open-" + data.tag)
        mouseClick(header)
        compare(card.height, 70)
    }
}
