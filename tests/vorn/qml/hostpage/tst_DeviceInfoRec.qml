import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "DeviceInfoRec"

    Component {
        id: cardComponent
        DeviceInfoRec { x: 20; y: 20 }
    }

    readonly property var facts: ({
        "deviceInfos.getProductName": "Vorn Alto",
        "deviceInfos.getProductModel": "P6203",
        "deviceInfos.getSerialNumber": "VN2409A0017",
        "deviceInfos.getProcessor": "Intel i7-12700H",
        "deviceInfos.getGpuType": "Intel Iris Xe",
        "deviceInfos.getMemorySize": "32GB",
        "deviceInfos.getBiosVersion": "VB1.07",
        "deviceInfos.getOperatingSystemType": "Windows 11 Pro",
        "deviceInfos.getStorageSize": "C: 476.3 GB",
    })

    function prepare() {
        for (const call in facts)
            bench.answer(call, facts[call])
    }

    // The rows' items, one per row: the label and the value.
    function rows(card) {
        const column = findChild(card, "rows")
        const items = []
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].children.length === 2)
                items.push(column.children[i])
        }
        return items
    }

    function header(card) {
        return findChild(card, "header")
    }

    function test_creation_reads_the_facts_once_in_order() {
        const card = createTemporaryObject(cardComponent, testCase)
        compare(bench.calls("deviceInfos."), [
            "deviceInfos.getProductName", "deviceInfos.getProductModel", "deviceInfos.getSerialNumber",
            "deviceInfos.getProcessor", "deviceInfos.getGpuType", "deviceInfos.getMemorySize",
            "deviceInfos.getBiosVersion", "deviceInfos.getOperatingSystemType", "deviceInfos.isDeviceVornBrio"])
        compare(card.values, ["Vorn Alto", "P6203", "VN2409A0017", "Intel i7-12700H", "Intel Iris Xe", "32GB", "",
                         "VB1.07", "Windows 11 Pro"], "storage is read only at unfolding")
        compare([card.width, card.height, card.implicitHeight], [436, 70, 70])
        verify(!findChild(card, "body").visible, "collapsed")
    }

    function test_unfolding_reads_the_storage_each_time_and_grows() {
        const card = createTemporaryObject(cardComponent, testCase)
        userOpened = true
        mouseClick(header(card))
        compare(userOpened, false)
        verify(card.expand)
        const details = findChild(card, "body")
        const r = rows(card)
        compare(r[6].children[1].text, "C: 476.3 GB")
        let valuesHeight = 0
        for (const row of r)
            valuesHeight += row.children[1].height
        compare(details.height, valuesHeight + 40)
        compare(card.height, 70 + details.height + 7)
        compare(r[1].y, r[0].y + r[0].children[1].height, "each row starts below the value above")
        verify(findChild(card, "arrow").source.toString().endsWith("pathUp.svg"))
        const oneDriveHeight = card.height
        shoot(card, "DeviceInfoRec-expanded-en")
        bench.useLanguage("Chinese")
        shoot(card, "DeviceInfoRec-expanded-zh")
        compare(r[0].children[0].text, langSetting.deviceName, "labels follow the language")
        compare(r[0].children[1].text, "Vorn Alto", "values do not")

        mouseClick(header(card))
        compare(card.height, 70)
        verify(findChild(card, "arrow").source.toString().endsWith("pathDown.svg"))
        shoot(card, "DeviceInfoRec-collapsed-zh")
        bench.answer("deviceInfos.getStorageSize", "C: 476.3 GB\nD: 931.5 GB")
        mouseClick(header(card))
        compare(bench.count("deviceInfos.getStorageSize"), 2)
        compare(r[6].children[1].text, "C: 476.3 GB\nD: 931.5 GB")
        tryVerify(() => card.height > oneDriveHeight, 1000, "a second drive makes the card taller")
        tryCompare(r[7], "y", r[6].y + r[6].children[1].height, 1000, "the BIOS row moves down")
    }

    function test_device_name_from_the_web_service_data() {
        return [
            { tag: "another model", brio: 0, sent: "Vorn Alto Pro", shown: "Vorn Alto Pro" },
            { tag: "an empty name is taken", brio: 0, sent: "", shown: "" },
            { tag: "Vorn Brio keeps its name", brio: 1, sent: "Vorn Alto Pro", shown: "Talvex Vorn Brio" },
        ]
    }

    function test_device_name_from_the_web_service(data) {
        bench.answer("deviceInfos.isDeviceVornBrio", data.brio)
        const card = createTemporaryObject(cardComponent, testCase)
        compare(card.values[0], data.brio === 1 ? "Talvex Vorn Brio" : "Vorn Alto")
        vornWebClient.getVornDeviceNameSuccess(data.sent)
        compare(card.values[0], data.shown, "replaced although the row is folded")
        compare(bench.count("deviceInfos.isDeviceVornBrio"), 2)
    }

    function test_look() {
        const card = createTemporaryObject(cardComponent, testCase)
        const head = header(card)
        compare(head.color, "#fcfbfb")
        compare(head.border.color, "#e8e6e2")
        compare(head.radius, 5)
        compare([head.children[0].x, head.children[0].y, head.children[0].width], [19, 25, 20])
        compare([head.children[1].x, head.children[1].y], [60, 25])
        compare(head.children[1].text, "Device Info")
        compare(head.children[1].font.pixelSize, 14)
        compare(head.children[2].x + head.children[2].width, 436 - 30)
        compare(head.children[2].y, 32)
        shoot(card, "DeviceInfoRec-collapsed-en")
    }
}
