import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomSlider"

    Component {
        id: sliderComponent
        Item {
            property alias slider: slider
            x: 40
            width: 300
            height: 100
            CustomSlider { id: slider; x: 20 }
        }
    }

    function test_defaults_and_placement() {
        const slider = createTemporaryObject(sliderComponent, testCase).slider
        compare(slider.width, 200)
        compare(slider.height, 20)
        compare([slider.from, slider.to, slider.value, slider.stepSize], [0, 100, 50, 5])
        compare(slider.y, 40, "centred on its parent")
        compare(slider.handle.width, 16)
        compare(slider.handle.border.color, "#1e95d4")
        shoot(slider, "CustomSlider")
    }

    function test_handle_overhangs_the_groove_by_half() {
        const slider = createTemporaryObject(sliderComponent, testCase).slider
        slider.value = slider.from
        compare(slider.handle.x, -8)
        slider.value = slider.to
        compare(slider.handle.x, 192)
        const fill = slider.contentItem.children[0]
        compare(fill.mapToItem(slider, 0, 0).x, 0)
        compare(fill.width, 200)
        slider.value = 25
        compare(fill.width, 50)
    }

    function test_hover_grows_the_dot_and_presses_still_move() {
        const slider = createTemporaryObject(sliderComponent, testCase).slider
        const dot = slider.handle.children[0]
        compare(dot.width, 6)
        mouseMove(slider.handle, 8, 8)
        tryCompare(slider, "isHovered", true)
        tryCompare(dot, "width", 10)
        compare(dot.radius, 5)
        shoot(slider, "CustomSlider-hovered")
        mouseMove(slider, 20, 10)
        tryCompare(slider, "isHovered", false)
        mouseDrag(slider.handle, 8, 8, 50, 0)
        verify(slider.value > 50, "a drag on the handle moves the slider")
        compare(slider.value % 5, 0)
    }
}
