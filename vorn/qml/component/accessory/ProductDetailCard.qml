import QtQuick
import "fontRule.js" as FontRule
import "webAddress.js" as WebAddress

// The "Product Details" row of an accessory page: a click on its link icon
// opens the product's web page, the one its record (a DetailRecord) holds.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property DetailRecord record
    readonly property var detailLink: record.detailLink
    readonly property string builtInLink: record.builtInLink

    width: recWidth
    height: row.height
    implicitWidth: width
    implicitHeight: height

    // The click's log line.
    function clickLine() {
        return "Click accessory product detail website!"
    }

    Rectangle {
        id: row

        width: card.recWidth
        height: card.recHeigh
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            x: 19
            y: 25
            width: 20
            height: 20
            source: "../Resources/detail.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        Text {
            x: 60
            y: 25
            text: langSetting.productDetails
            color: "#333333"
            font.pixelSize: 14
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            onClicked: userOpened = false

            Image {
                objectName: "linkIcon"
                x: 387
                y: 25
                width: 20
                height: 20
                source: "../Resources/link.svg"
                sourceSize.width: 20
                sourceSize.height: 20
                smooth: true

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        console.log(card.clickLine())
                        userOpened = false
                        WebAddress.open(card.detailLink, card.builtInLink)
                    }
                }
            }
        }
    }
}
