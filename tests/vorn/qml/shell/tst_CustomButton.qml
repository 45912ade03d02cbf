import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomButton"

    Component {
        id: buttonComponent
        CustomButton { x: 20; y: 20; text: "Select" }
    }

    function test_size_text_and_click() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.width, 90)
        compare(button.height, 32)
        compare(button.contentItem.text, "Select")
        compare(button.contentItem.font.pixelSize, 12)
        compare(button.contentItem.color, "#333333")
        const clicked = signalSpy.createObject(testCase, { target: button, signalName: "clicked" })
        mouseClick(button)
        compare(clicked.count, 1)
        shoot(button, "CustomButton")
    }

    function test_only_hover_changes_the_look() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.background.color, "#fefefe")
        mouseMove(button, 10, 10)
        tryCompare(button.background, "color", "#eef2f4")
        shoot(button, "CustomButton-hovered")
        mousePress(button)
        compare(button.background.color, "#eef2f4", "pressing keeps the hover look")
        mouseRelease(button)
        button.enabled = false
        compare(button.background.border.color, "#e8e6e2")
    }

    function test_korean_table_switches_the_font() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.contentItem.font.family, "Microsoft YaHei")
        bench.useLanguage("Korean")
        compare(button.contentItem.font.family, "Malgun Gothic")
    }

    Component { id: signalSpy; SignalSpy {} }
}
