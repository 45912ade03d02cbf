import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomOSD"

    // The root window's instance goes by this id.
    property var osd

    Component {
        id: osdComponent
        CustomOSD {}
    }

    function prepare() {
        osd = createTemporaryObject(osdComponent, testCase)
    }

    function test_key_texts_show_in_the_language_in_force_data() {
        return [
            { tag: "power saving", key: "省电模式", language: "English", shown: "Power-saving" },
            { tag: "touchpad on in Japanese", key: "启用触摸板", language: "Japanese", shown: "タッチパッドON" },
            { tag: "other text", key: "Mode X", language: "English", shown: "Mode X" },
        ]
    }

    function test_key_texts_show_in_the_language_in_force(data) {
        bench.useLanguage(data.language)
        compare(osd.objectName, "osdWindow")
        verify(!osd.visible)
        osd.showMessage(data.key, "../Resources/Zuno/ZunoModeKey1.svg")
        verify(osd.visible)
        compare([osd.width, osd.height], [200, 200])
        compare(osd.flags, Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint)
        compare(osd.color, "#00000000", "transparent behind its pop-up")
        compare(osd.y, Screen.height - 320, "its bottom 120 px above the screen's")
        compare(findChild(osd, "osdText").text, data.shown)
        compare(findChild(osd, "osdImage").status, Image.Ready, "the picture named relative to the component folder")
        shoot(osd, "CustomOSD-" + data.tag.replace(/ /g, "-"), 0)
    }

    // The window is there from the start, for the back end to find by its
    // name; its message box is made at the first message.
    function test_message_box_made_at_the_first_message() {
        compare(osd.objectName, "osdWindow")
        verify(!findChild(osd, "osdText"), "made before any message")
        osd.showMessage("Mode X", "../Resources/Zuno/ZunoModeKey1.svg")
        compare(findChild(osd, "osdText").text, "Mode X")
    }

    function test_mode_key_signal_shows_the_message_and_it_hides_later() {
        zunoFunctionSetting.modeKeyPressed("均衡模式", "../Resources/Zuno/ZunoModeKey2.svg")
        verify(osd.visible)
        compare(findChild(osd, "osdText").text, "Balanced")
        const timer = findChild(osd, "hideTimer")
        compare(timer.interval, 3000)
        verify(timer.running)
        // The 3 s, shortened.
        timer.interval = 10
        timer.restart()
        tryCompare(osd, "visible", false)
    }
}
