import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "BatteryLevel"

    Component { id: plainComponent; BatteryLevelComponent { x: 20; y: 20 } }
    Component { id: ecComponent; BatteryLevelComponentEcVorn { x: 20; y: 60 } }
    Component { id: zunoComponent; BatteryLevelComponentEcZuno {} }

    function picture(indicator) {
        const source = indicator.children[0].source.toString()
        return source.substring(source.lastIndexOf("/") + 1)
    }

    function text(indicator) {
        return indicator.children[1].text
    }

    function test_ladder_data() {
        const rows = []
        const rungs = [[1, "0-3"], [3, "0-3"], [4, "3-10"], [9, "3-10"], [10, "10-20"], [19, "10-20"], [20, "20-30"],
                       [35, "30-40"], [40, "40-50"], [59, "50-60"], [60, "60-75"], [74, "60-75"], [75, "75-90"],
                       [89, "75-90"], [90, "90-99"], [99, "90-99"], [100, "100"]]
        for (const [level, name] of rungs) {
            rows.push({ tag: "discharging " + level, status: 0, level: level, file: "battery-" + name + ".svg" })
            rows.push({ tag: "charging " + level, status: 1, level: level, file: "battery-c-" + name + ".svg" })
        }
        return rows
    }

    function test_ladder(data) {
        bench.answer("powerManager.getPowerAdapterStatusFirst", data.status)
        bench.answer("powerManager.getBatteryLevelFirst", data.level)
        const indicator = createTemporaryObject(plainComponent, testCase)
        compare(picture(indicator), data.file)
        compare(text(indicator), data.level + "%")
        verify(indicator.visible)
    }

    function test_out_of_range_hides_for_good_data() {
        return [
            { tag: "0", level: 0 }, { tag: "101", level: 101 }, { tag: "no battery", level: 255 },
            { tag: "query failed", level: -1 },
        ]
    }

    function test_out_of_range_hides_for_good(data) {
        bench.answer("powerManager.getPowerAdapterStatusFirst", 0)
        bench.answer("powerManager.getBatteryLevelFirst", data.level)
        const indicator = createTemporaryObject(plainComponent, testCase)
        verify(!indicator.visible)
        compare(text(indicator), data.level + "%")
        compare(picture(indicator), "")
        indicator.visible = true
        verify(!indicator.visible, "the creator shows it only with a level in range")
        powerManager.batteryLevelChanged(57)
        verify(!indicator.visible, "only the creator shows it again")
        compare(picture(indicator), "battery-50-60.svg")
        compare(text(indicator), "57%")
        indicator.visible = true
        verify(indicator.visible)
    }

    function test_adapter_and_level_signals() {
        bench.answer("powerManager.getPowerAdapterStatusFirst", 1)
        bench.answer("powerManager.getBatteryLevelFirst", 42)
        const indicator = createTemporaryObject(plainComponent, testCase)
        compare(picture(indicator), "battery-c-40-50.svg")
        powerManager.powerAdapterRemoved()
        compare(picture(indicator), "battery-40-50.svg")
        powerManager.batteryLevelChanged(8)
        compare(picture(indicator), "battery-3-10.svg")
        compare(text(indicator), "8%")
        shoot(indicator, "BatteryLevelComponent-8-discharging", 4)
        powerManager.powerAdapterConnected()
        compare(picture(indicator), "battery-c-3-10.svg")
        shoot(indicator, "BatteryLevelComponent-8-charging", 4)
        compare(bench.calls("powerManager."), ["powerManager.getPowerAdapterStatusFirst", "powerManager.getBatteryLevelFirst"])
    }

    function test_unknown_adapter_keeps_the_picture_data() {
        return [ { tag: "unknown", status: 255 }, { tag: "query failed", status: -1 } ]
    }

    function test_unknown_adapter_keeps_the_picture(data) {
        bench.answer("powerManager.getPowerAdapterStatusFirst", data.status)
        bench.answer("powerManager.getBatteryLevelFirst", 70)
        const indicator = createTemporaryObject(plainComponent, testCase)
        compare(picture(indicator), "")
        compare(text(indicator), "70%")
        verify(indicator.visible)
    }

    function test_ec_indicator_always_charging() {
        const indicator = createTemporaryObject(ecComponent, testCase)
        compare(indicator.vornEcPowerAdapterStatus, 1)
        compare(picture(indicator), "")
        compare(text(indicator), "", "nothing until the first number")
        pipeClient.vornBatteryNumSignal(57)
        compare(picture(indicator), "battery-c-50-60.svg")
        compare(text(indicator), "57%")
        powerManager.powerAdapterRemoved()
        compare(indicator.vornEcPowerAdapterStatus, 1)
        compare(picture(indicator), "battery-c-50-60.svg")
        pipeClient.vornChargingStatusSignal(0)
        compare(picture(indicator), "battery-c-50-60.svg", "the charging report changes nothing")
        shoot(indicator, "BatteryLevelComponentEcVorn-57", 4)
        compare(bench.calls(), [], "the EC indicator asks for nothing")
    }

    function test_ec_values_out_of_range_data() {
        return [ { tag: "read failed", num: 255 }, { tag: "not read yet", num: 251 }, { tag: "no number", num: 0 },
                 { tag: "adapter before any number", num: -1 } ]
    }

    function test_ec_values_out_of_range(data) {
        const indicator = createTemporaryObject(ecComponent, testCase)
        if (data.num < 0)
            powerManager.powerAdapterConnected()
        else
            pipeClient.vornBatteryNumSignal(data.num)
        verify(!indicator.visible)
        compare(text(indicator), (data.num < 0 ? 0 : data.num) + "%")
    }

    function test_sizes() {
        const plain = createTemporaryObject(plainComponent, testCase)
        const zuno = createTemporaryObject(zunoComponent, testCase)
        compare([plain.width, plain.height], [62, 16])
        const image = plain.children[0]
        compare([image.x, image.y, image.width, image.height], [1, 6, 20, 10])
        compare(plain.children[1].x, 26)
        compare(plain.children[1].y, 3)
        compare([zuno.width, zuno.height, zuno.children.length], [0, 0, 0])
    }
}
