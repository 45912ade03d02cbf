import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomSwitch"

    Component {
        id: switchComponent
        // As its users do: the click handler reads the state after the click.
        CustomSwitch {
            property var seen: []
            x: 40
            y: 40
            onClicked: seen.push(selected)
        }
    }

    function knobOf(control) {
        return control.background.children[0].children[0]
    }

    function test_click_turns_over_before_the_users_handler() {
        const control = createTemporaryObject(switchComponent, testCase)
        compare(control.height, 20)
        compare(control.implicitHeight, 20)
        mouseClick(control)
        compare(control.selected, true)
        mouseClick(control)
        compare(control.selected, false)
        compare(control.seen, [true, false])
    }

    function test_clickFunc_replaces_the_turn() {
        const control = createTemporaryObject(switchComponent, testCase)
        let calls = 0
        control.clickFunc = function() { calls++ }
        mouseClick(control)
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(calls, 2)
        compare(control.selected, false)
        compare(control.seen, [false, false])
    }

    function test_space_clicks_only_with_tab_focus() {
        const control = createTemporaryObject(switchComponent, testCase)
        mouseClick(control)
        verify(!control.activeFocus, "a mouse click gives no focus")
        keyClick(Qt.Key_Space)
        compare(control.selected, true, "Space without focus does nothing")
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(control.selected, false)
        compare(control.seen, [true, false])
    }

    function test_look_of_both_states() {
        const control = createTemporaryObject(switchComponent, testCase)
        const track = control.background.children[0]
        const knob = knobOf(control)
        compare(track.width, 40)
        compare(track.radius, 10)
        compare(track.color, "#ffffff")
        compare(track.border.color, "#e8e6e2")
        compare(knob.color, "#666666")
        compare(knob.scale, 0.6)
        compare(knob.x, 0)
        shoot(control, "CustomSwitch-off")
        control.selected = true
        compare(control.seen, [], "setting the state from outside sends no click")
        compare(track.color, "#1e95d4")
        compare(track.border.color, "#ffffff")
        compare(knob.color, "#ffffff")
        tryCompare(knob, "x", 20)
        shoot(control, "CustomSwitch-on")
    }

    function test_hover_and_press_change_the_knob() {
        const control = createTemporaryObject(switchComponent, testCase)
        const knob = knobOf(control)
        mouseMove(control, 5, 10)
        tryCompare(knob, "scale", 0.7)
        compare(control.background.children[0].color, "#f4f4f4")
        mousePress(control, 5, 10)
        tryCompare(knob, "width", 28)
        compare(knob.x, 0, "anchored left, the knob grows towards the middle")
        shoot(control, "CustomSwitch-pressed")
        mouseRelease(control, 5, 10)
        tryCompare(knob, "width", 20)
        mousePress(control, 5, 10)
        tryCompare(knob, "width", 28)
        compare(knob.x + knob.width, 40, "anchored right, the knob grows towards the middle")
        mouseRelease(control, 5, 10)
    }
}
