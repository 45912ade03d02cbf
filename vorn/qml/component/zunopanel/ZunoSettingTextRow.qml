import QtQuick
import "fontRule.js" as FontRule

// A row of the mode-key card: a label at x 60 and 16 px from the top, a
// grey text 6 px below it, and the row's control, which its user places at
// the right. The row grows with the grey text; a line along its bottom edge
// divides it from the next row.
Item {
    id: row

    property alias label: labelText.text
    property alias subText: subTextItem.text
    // How far the grey text stays from the row's right edge, and how it wraps.
    property real subTextRightMargin: 150
    property int subTextWrapMode: Text.WordWrap
    // Paths are shown as they are: a "<" or "&" in one is no mark-up.
    property int subTextFormat: Text.RichText
    property bool bottomLine: true

    width: parent ? parent.width : 0
    height: 16 + labelText.height + 6 + subTextItem.height + 16

    CardText {
        id: labelText
        objectName: "rowLabel"
        x: 60
        y: 16
        font.pixelSize: 14
    }

    Text {
        id: subTextItem
        objectName: "rowSubText"
        x: 60
        anchors.top: labelText.bottom
        anchors.topMargin: 6
        width: row.width - 60 - row.subTextRightMargin
        color: "#7E7E7E"
        font.pixelSize: 12
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
        textFormat: row.subTextFormat
        wrapMode: row.subTextWrapMode
    }

    Rectangle {
        width: row.width
        height: 1
        anchors.bottom: parent.bottom
        color: "#E8E6E2"
        visible: row.bottomLine
    }
}
