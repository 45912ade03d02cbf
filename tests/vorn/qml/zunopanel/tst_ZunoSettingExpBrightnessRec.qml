import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "ZunoSettingExpBrightnessRec"

    Component { id: cardComponent; ZunoSettingExpBrightnessRec { x: 20; y: 20 } }

    function makeCard() {
        return createTemporaryObject(cardComponent, testCase)
    }

    function clickAt(card, x) {
        mouseClick(card.brightnessSlider, x, 10)
    }

    function sent() {
        return bench.calls("pipeClient.setZunoLedLight").map((call, i) => bench.args(call, i)[0])
    }

    function test_geometry() {
        const card = makeCard()
        const slider = card.brightnessSlider
        compare([card.width, card.height, card.implicitHeight], [436, 70, 70])
        compare([slider.width, slider.height, slider.from, slider.to, slider.stepSize, slider.value], [200, 20, 10, 100, 10, 50])
        compare(slider.x + slider.width, 436 - 30)
        compare(slider.y, 25)
        compare(findChild(card, "cardTitle").text, "Brightness")
        compare(bench.calls(), [], "the card asks for no level itself")
    }

    // The first report is shown: the accessory's level, not the slider's
    // start value, until the user chooses.
    function test_reports_before_any_send_are_followed() {
        const card = makeCard()
        pipeClient.zunoLedLightSignal(70)
        compare(card.brightnessSlider.value, 70)
        compare(card.preLedValue, 70)
        pipeClient.zunoLedLightSignal(0)
        compare(card.brightnessSlider.value, 10, "a report of 0 counts as 10")
        pipeClient.zunoLedLightSignal(40)
        compare(card.brightnessSlider.value, 40)
        clickAt(card, card.brightnessSlider.width * 0.34)
        compare(sent(), [], "letting go on the level shown sends nothing")
    }

    function test_press_position_to_level_data() {
        return [
            { tag: "x 100 is the middle", x: 100, level: "60" },
            { tag: "x 11", x: 11, level: "10" },
            { tag: "x 12", x: 12, level: "20" },
            { tag: "x 189", x: 189, level: "100" },
        ]
    }

    function test_press_position_to_level(data) {
        const card = makeCard()
        pipeClient.zunoLedLightSignal(50)
        clickAt(card, data.x)
        compare(sent(), [data.level])
        compare(card.brightnessSlider.value, Number(data.level))
    }

    function test_drag_sends_once_on_release() {
        const card = makeCard()
        const slider = card.brightnessSlider
        mousePress(slider, 1, 10)
        verify(slider.pressed)
        for (const x of [50, 150, 199, 260, 120, 100])
            mouseMove(slider, x, 10)
        compare(slider.value, 60)
        compare(sent(), [], "nothing is sent while the button is held")
        mouseRelease(slider, 100, 10)
        verify(!slider.pressed)
        compare(sent(), ["60"])
    }

    function test_reports_after_a_send() {
        const card = makeCard()
        const slider = card.brightnessSlider
        pipeClient.zunoLedLightSignal(70)
        clickAt(card, 45)
        compare(sent(), ["30"])
        verify(card.followFallback.running)
        pipeClient.zunoLedLightSignal(50)
        compare(slider.value, 30, "a report older than the send is dropped")
        pipeClient.zunoLedLightSignal(30)
        verify(!card.followFallback.running, "the report of the level sent ends the wait")
        pipeClient.zunoLedLightSignal(80)
        compare(slider.value, 80, "followed again")
        clickAt(card, slider.width * 0.78)
        compare(slider.value, 80)
        compare(sent(), ["30"], "the level shown is not sent")
        pipeClient.zunoLedLightSignal(5)
        compare(slider.value, 10, "a level below the slider shows at its end")
        compare(card.preLedValue, 5)
        clickAt(card, 5)
        compare(sent(), ["30", "10"])
    }

    function test_report_during_a_press_is_lost() {
        const card = makeCard()
        const slider = card.brightnessSlider
        clickAt(card, 45)
        mousePress(slider, 45, 10)
        pipeClient.zunoLedLightSignal(30)
        mouseRelease(slider, 45, 10)
        pipeClient.zunoLedLightSignal(90)
        compare(slider.value, 30, "still waiting for the level sent")
    }

    // The level the accessory already had brings no report: after the short
    // wait the card follows the reports again.
    function test_no_report_of_the_level_sent() {
        const card = makeCard()
        pipeClient.zunoLedLightSignal(60)
        clickAt(card, 1)
        compare(sent(), ["10"])
        pipeClient.zunoLedLightSignal(60)
        compare(card.brightnessSlider.value, 10)
        compare(card.followFallback.interval, 3000)
        card.followFallback.triggered()
        pipeClient.zunoLedLightSignal(60)
        compare(card.brightnessSlider.value, 60)
        compare(card.preLedValue, 60)
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const card = makeCard()
        pipeClient.zunoLedLightSignal(70)
        shoot(card, "ZunoSettingExpBrightnessRec-" + data.tag)
    }
}
