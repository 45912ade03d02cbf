import QtQuick
import "fontRule.js" as FontRule
import "webAddress.js" as WebAddress

// The "Product Details" row of an accessory page: a click on its link icon
// opens the product's web page, the built-in one until the start-up product
// data name the page of the card's accessory, and again after a failed fetch.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property var detailLink
    property string builtInLink: ""
    // The built-in links are settings of the installation.
    readonly property SupportSettings links: SupportSettings {}
    // The accessory's word in the log lines ("Dock") and their front.
    property string accessoryWord: ""
    property string logPrefix: ""

    width: recWidth
    height: row.height
    implicitWidth: width
    implicitHeight: height

    // Whether product data of this code are the card's own.
    function acceptsCode(code) {
        return false
    }

    function trace(line) {
        console.log(logPrefix + line)
    }

    // The click's log line.
    function clickLine() {
        return "Click accessory product detail website!"
    }

    Component.onCompleted: detailLink = builtInLink

    Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                card.detailLink = card.builtInLink
                card.trace("Accessory " + card.accessoryWord + " detail link update failed !")
                return
            }
            if (updateResult !== 2)
                return
            const code = productUpdateData.accessoryCode()
            const link = productUpdateData.accessoryDetailLink()
            if (!card.acceptsCode(code))
                return
            // An empty link would open "https:///": the one in force stays.
            if (link === "")
                return
            card.detailLink = link
            card.trace("Accessory " + card.accessoryWord + " detail link update success at startup !")
        }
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
