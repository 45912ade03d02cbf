import QtQuick
import "fontRule.js" as FontRule

// What the accessory pages share: the title with the accessory's short name,
// the column of cards (placed by each page) and the product picture. What
// they show comes from the page's records, which the main window holds from
// the start, so that a page made at its first showing shows what came before.
Item {
    id: page

    // The page's records (DockPageRecords and the like): the cards find
    // their own in it.
    property PageRecords pageRecords
    property real titleWidth: 216
    // Where the column of cards ends, for the picture panel beside it.
    property real columnRight: 0
    property alias titleItem: titleText
    property color titleColor: "#333333"

    readonly property string storedTitle: pageRecords.page.storedTitle
    readonly property string storedPicture: pageRecords.page.storedPicture

    anchors.fill: parent

    function normalize(max, min, x) {
        return Math.max(0, Math.min(1, (x - min) / (max - min)))
    }

    Text {
        id: titleText
        objectName: "pageTitle"
        x: 44
        y: 65
        width: page.titleWidth > 0 ? page.titleWidth : implicitWidth
        height: 49
        text: page.storedTitle
        textFormat: Text.PlainText
        color: page.titleColor
        font.pixelSize: 32
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
    }

    Rectangle {
        objectName: "picturePanel"
        x: page.columnRight
        y: 50
        width: page.width - page.columnRight
        height: page.height - 50 - 70
        color: "#F2F3F4"

        Image {
            objectName: "stationImage"
            anchors.fill: parent
            anchors.topMargin: 40
            anchors.leftMargin: 15
            anchors.bottomMargin: 20
            anchors.rightMargin: 10
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: true
            smooth: true
            sourceSize.width: width
            sourceSize.height: height
            // A page not shown yet has no size: a negative one would decode
            // the picture at its full size; it is decoded once it has room.
            source: width > 0 && height > 0 ? page.storedPicture : ""
            opacity: page.normalize(680, 560, page.width)
        }
    }
}
