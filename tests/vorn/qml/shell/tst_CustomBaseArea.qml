import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomBaseArea"

    Component {
        id: rowComponent
        CustomBaseArea {
            property var heard: []
            x: 30
            y: 30
            imgSource: "../Resources/wallPaper.svg"
            textSource: langSetting.wallpaperSetting
            onExitClick: heard.push("exit")
            onFeedbackClick: heard.push("feedback")
            onWallpaperClick: heard.push("wallpaper")
            onLoginClick: heard.push("login")
        }
    }

    Component {
        id: switchRowComponent
        // As the auto-start row: a switch of its own inside the row.
        CustomBaseArea {
            property var heard: []
            property alias control: autoRunSwitch
            x: 30
            y: 100
            imgSource: "../Resources/autoRun.svg"
            textSource: langSetting.autoStart
            onExitClick: heard.push("exit")
            CustomSwitch {
                id: autoRunSwitch
                anchors.right: parent.right
                anchors.rightMargin: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    function test_look_and_hover() {
        const row = createTemporaryObject(rowComponent, testCase)
        compare(row.width, 241)
        compare(row.height, 51)
        compare(row.radius, 7)
        compare(row.color, "#ffffff")
        const icon = row.children[0]
        compare(icon.x, 14)
        compare(icon.width, 20)
        compare(icon.sourceSize, Qt.size(20, 20))
        compare(icon.status, Image.Ready)
        const text = row.children[1]
        compare(text.x, 46)
        compare(text.text, "Wallpaper")
        compare(text.font.pixelSize, 14)
        shoot(row, "CustomBaseArea")
        mouseMove(row, 120, 25)
        tryCompare(row, "color", "#d8d8d8")
        shoot(row, "CustomBaseArea-hovered")
        mouseMove(testCase, 600, 600)
        tryCompare(row, "color", "#ffffff")
    }

    function test_a_click_sends_all_four_signals_in_order() {
        const row = createTemporaryObject(rowComponent, testCase)
        mouseClick(row)
        compare(row.heard, ["exit", "feedback", "wallpaper", "login"])
    }

    function test_a_control_inside_the_row_keeps_its_click() {
        const row = createTemporaryObject(switchRowComponent, testCase)
        mouseClick(row.control)
        compare(row.control.selected, true)
        compare(row.heard, [], "the row sent nothing")
        mouseClick(row, 60, 25)
        compare(row.heard, ["exit"])
        shoot(row, "CustomBaseArea-with-switch")
    }

    function test_empty_picture_shows_no_icon() {
        const row = createTemporaryObject(rowComponent, testCase, { imgSource: "" })
        compare(row.children[0].status, Image.Null)
    }
}
