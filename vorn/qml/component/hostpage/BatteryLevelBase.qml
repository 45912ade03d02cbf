import QtQuick
import "batteryLadder.js" as BatteryLadder

// What the battery indicators share: a 20 x 10 glyph and the percent beside
// it, redrawn from an adapter status and a level. An indicator only ever
// hides itself, on a level out of range; its creator shows it again, but
// not while the level is still out of range (a PC without a battery would
// read "255%").
Item {
    id: batteryLevelBase

    // The front of the indicator's log lines ("" or "vorn ec ") and the name
    // of its adapter status in them.
    property string logPrefix: ""
    property string statusName: "powerAdapterStatus"
    property bool levelOutOfRange: false

    onVisibleChanged: {
        if (visible && levelOutOfRange)
            visible = false
    }

    width: 62
    height: 16

    function redraw(status, level) {
        batteryLevelText.text = level + "%"
        if (status !== 0 && status !== 1) {
            console.log(statusName + " error with : " + status)
            return
        }
        const picture = BatteryLadder.picture(level, status === 1)
        levelOutOfRange = picture === ""
        if (levelOutOfRange) {
            visible = false
            console.log(logPrefix + (status === 1 ? "batteru level when charge error with : " : "batteru level error with : ") + level)
            return
        }
        batteryLevelImage.source = picture
    }

    Image {
        id: batteryLevelImage
        x: 1
        y: 6
        width: 20
        height: 10
        asynchronous: true
        cache: true
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 20
        sourceSize.height: 10
        smooth: true
    }

    Text {
        id: batteryLevelText
        anchors.left: batteryLevelImage.right
        anchors.leftMargin: 5
        y: 3
        color: "#333333"
        font.pixelSize: 12
        font.weight: Font.Normal
    }
}
