import QtQuick
import QtQuick.Layouts
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "ZunoCards"

    // What the Zuno page shares with its entry card.
    property bool zunoSettingVisable: false
    StackLayout {
        id: switchMenuZunoSettingLayout
        Item {}
        Item {}
    }

    Component { id: entryComponent; ZunoFunctionSettingListRec { x: 20; y: 20 } }
    Component { id: ledComponent; ZunoLedRec { x: 20; y: 120 } }
    Component { id: cameraComponent; ZunoCameraRec { x: 20; y: 220 } }
    Component { id: micComponent; ZunoMicRec { x: 20; y: 320 } }

    function prepare() {
        zunoSettingVisable = false
        switchMenuZunoSettingLayout.currentIndex = 0
    }

    function test_entry_card_opens_the_settings() {
        const card = createTemporaryObject(entryComponent, testCase)
        compare([card.width, card.height, card.implicitHeight], [436, 70, 70])
        for (let round = 0; round < 2; ++round) {
            userOpened = true
            mouseClick(card, 300, 10)
            compare(userOpened, false)
            verify(zunoSettingVisable)
            compare(switchMenuZunoSettingLayout.currentIndex, 1)
            zunoSettingVisable = false
            switchMenuZunoSettingLayout.currentIndex = 0
        }
        compare(bench.calls(), [], "the card talks to no back-end object")
        shoot(card, "ZunoFunctionSettingListRec-en")
        bench.useLanguage("Chinese")
        shoot(card, "ZunoFunctionSettingListRec-zh")
    }

    function test_led_reports_data() {
        return [
            { tag: "0 shows 5", level: 0, shown: 5 },
            { tag: "35", level: 35, shown: 35 },
            { tag: "120 holds 100", level: 120, shown: 100 },
        ]
    }

    function test_led_reports(data) {
        const card = createTemporaryObject(ledComponent, testCase)
        compare(bench.calls("pipeClient."), ["pipeClient.getZunoLedLight"])
        compare(card.brightnessSlider.value, 50)
        pipeClient.zunoLedLightSignal(data.level)
        compare(card.brightnessSlider.value, data.shown)
        compare(findChild(card, "zunoLedNumText").text, String(data.shown))
        verify(card.brightnessSlider.enabled)
    }

    function test_led_release_sends_and_waits() {
        const card = createTemporaryObject(ledComponent, testCase)
        const slider = card.brightnessSlider
        mouseDrag(slider.handle, slider.handle.width / 2, slider.handle.height / 2, slider.width * 0.3, 0)
        tryCompare(slider, "pressed", false)
        compare(bench.count("pipeClient.setZunoLedLight"), 1, "one request per release")
        const sentLevel = bench.args("pipeClient.setZunoLedLight")[0]
        compare(sentLevel, String(slider.value))
        compare(Number(sentLevel) % 5, 0)
        verify(Number(sentLevel) > 50)
        verify(!slider.enabled)
        pipeClient.zunoLedLightSignal(Number(sentLevel))
        verify(slider.enabled)
        verify(!card.reportFallback.running, "a report ends the wait")
    }

    function test_led_without_a_report_asks_again() {
        const card = createTemporaryObject(ledComponent, testCase)
        const slider = card.brightnessSlider
        mouseClick(slider.handle)
        compare(bench.args("pipeClient.setZunoLedLight"), ["50"], "letting go unchanged sends the level too")
        verify(!slider.enabled)
        verify(card.reportFallback.running)
        compare(card.reportFallback.interval, 3000)
        card.reportFallback.triggered()
        compare(bench.count("pipeClient.getZunoLedLight"), 2)
        verify(slider.enabled)
    }

    function test_led_test_signal_data() {
        return [ { tag: "90", from: 90, to: 100 }, { tag: "95", from: 95, to: 5 }, { tag: "100", from: 100, to: 5 } ]
    }

    function test_led_test_signal(data) {
        const card = createTemporaryObject(ledComponent, testCase)
        pipeClient.zunoLedLightSignal(data.from)
        pipeClient.zunoLedLightTestSignal()
        compare(card.brightnessSlider.value, data.to)
        compare(bench.count("pipeClient.setZunoLedLight"), 0)
    }

    function test_privacy_cards_data() {
        return [
            { tag: "camera", component: cameraComponent, call: "deviceInfos.openCameraPrivacySettings", width: 120 },
            { tag: "microphone", component: micComponent, call: "deviceInfos.openMicrophonePrivacySettings", width: 90 },
        ]
    }

    function test_privacy_cards(data) {
        bench.publish("BTNWIDTH", data.width)
        const card = createTemporaryObject(data.component, testCase)
        const button = findChild(card, "settingButton")
        compare(button.width, data.width)
        compare(button.x + button.width, 436 - 30)
        userOpened = true
        mouseClick(card, 28, 35)
        compare(userOpened, false)
        mouseClick(card, 250, 5)
        compare(bench.calls(), [], "the picture, the title and the rest open nothing")
        userOpened = true
        mouseClick(button)
        mouseClick(button)
        compare(userOpened, false)
        compare(bench.calls(), [data.call, data.call])
        mouseMove(button, 10, 10)
        tryCompare(button.background, "color", "#eef2f4")
    }

    function test_gallery_data() {
        return [ { tag: "en", language: "English" }, { tag: "zh", language: "Chinese" } ]
    }

    function test_gallery(data) {
        bench.useLanguage(data.language)
        const led = createTemporaryObject(ledComponent, testCase)
        pipeClient.zunoLedLightSignal(35)
        shoot(led, "ZunoLedRec-" + data.tag)
        const camera = createTemporaryObject(cameraComponent, testCase)
        shoot(camera, "ZunoCameraRec-" + data.tag)
        const mic = createTemporaryObject(micComponent, testCase)
        shoot(mic, "ZunoMicRec-" + data.tag)
    }
}
