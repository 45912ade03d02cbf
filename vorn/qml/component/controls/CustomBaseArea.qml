import QtQuick
import "fontRule.js" as FontRule

// One row of the user menu: an icon and a text on a white strip that darkens
// under the pointer. A click sends all four signals; each row of the menu
// handles only the one that names its action. Items placed inside a row lie
// above its own, so their clicks stay theirs.
Rectangle {
    id: row

    property string imgSource: ""
    property string textSource: ""

    signal exitClick()
    signal feedbackClick()
    signal wallpaperClick()
    signal loginClick()

    width: 241
    height: 51
    radius: 7
    color: clickArea.containsMouse ? "#D8D8D8" : "#FFFFFF"

    Image {
        x: 14
        width: 20
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        source: row.imgSource
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    Text {
        x: 46
        anchors.verticalCenter: parent.verticalCenter
        text: row.textSource
        color: "#333333"
        font.pixelSize: 14
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
    }

    MouseArea {
        id: clickArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            row.exitClick()
            row.feedbackClick()
            row.wallpaperClick()
            row.loginClick()
        }
    }
}
