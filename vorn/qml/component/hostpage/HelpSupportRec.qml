import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule
import "serviceText.js" as ServiceText
import "webAddress.js" as WebAddress

// The PC's help and support card: a header that opens the product-details
// and assistance links and the after-sales row, whose area shows the
// warranty text, the warranty time with its bar and the maker's contact
// block. Each opening of the area asks for fresh contact and warranty data
// in the language in force, unless such a request still runs; the results
// of requests started anywhere replace what the card shows.
Item {
    id: helpSupportRec

    property int recWidth: 436
    property int recHeigh: 70
    property bool expand: false
    property bool afterSalesExpand: false
    property var faqLink
    property var playLink
    property int warrantyTimeLeft: 0
    property int warrantyTimeTotal: 0
    // A warranty text has arrived (also an empty one): the area takes the
    // height of its content from then on.
    property bool hasWarrantyText: false

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    width: recWidth
    height: expand ? backgroundRec.height : recHeigh
    implicitWidth: width
    implicitHeight: height

    function convertNewlinesToBr(text) {
        return text.replace(/\n/g, "<br>")
    }

    // Rich text of our own around a text that is shown as it is.
    function lineSpaced(markup) {
        return "<div style='" + "line-height: 1.4;" + "'>" + markup + "</div>"
    }

    Component.onCompleted: {
        corporateText.text = support.companyName
        emailLink.text = support.supportEmail
        websiteText.text = support.websiteHost
        supportText.text = ""
    }

    SupportSettings { id: support }

    Connections {
        target: vornWebClient

        function onContactInfoUpdateResult(result) {
            if (result === 0) {
                console.log("contact info update failed!")
            } else if (result === 1) {
                const fields = vornWebClient.getContact().split("--==")
                corporateText.text = fields[0]
                emailLink.text = fields.length > 1 ? fields[1] : ""
                websiteText.text = fields.length > 2 ? fields[2] : ""
                console.log("contact info update success!")
            }
        }
        function onWarrantyInfoUpdateResult(result) {
            if (result === 0) {
                console.log("warranty info update failed!")
            } else if (result === 1) {
                const warranty = ServiceText.escaped(hostUpdateData.hostWarrantyInfo())
                supportText.text = lineSpaced(convertNewlinesToBr(warranty))
                hasWarrantyText = true
                console.log("warranty info update success!")
            }
        }
        function onFaqLinkUpdateResult(result) {
            if (result === 0) {
                console.log("faq Link update failed!")
            } else if (result === 1) {
                faqLink = vornWebClient.getFAQWebsite()
                console.log("faq Link update success!")
            }
        }
        function onPlayLinkUpdateResult(result) {
            if (result === 0) {
                console.log("play Link update failed!")
            } else if (result === 1) {
                playLink = vornWebClient.getPlayWebsite()
                console.log("play Link update success!")
            }
        }
        function onWarrantyTimeSignal(warrantyTime) {
            const days = Number(warrantyTime)
            warrantyTimeLeft = days
            console.log("received warranty time: " + warrantyTime)
            const months = Math.floor(days / 30)
            console.log("warranty time month: " + months)
            const daySentence = (days > 1 ? langSetting.inWarrantyDays : langSetting.inWarrantyDay).replace("%1", warrantyTime)
            const monthSentence = (months > 1 ? langSetting.inWarrantyMonths : langSetting.inWarrantyMonth).replace("%1", months)
            const sentence = months >= 1 ? monthSentence : (days > 0 ? daySentence : langSetting.outWarranty)
            warrantyTimeText.text = lineSpaced(sentence)
        }
        function onWarrantyTimeTotalSignal(totalWarrantyPeriod, warrantyTime) {
            const total = Number(totalWarrantyPeriod)
            warrantyTimeTotal = total
            console.log("received totalWarrantyPeriod: " + totalWarrantyPeriod)
            console.log("received warrantyTime end time: " + warrantyTime)
            const months = Math.floor(total / 30)
            console.log("total warranty time for month is: " + months)
            if (total === 1)
                totalWarrantyTimeText.text = totalWarrantyPeriod + " " + langSetting.day
            else if (total > 1 && total < 30)
                totalWarrantyTimeText.text = totalWarrantyPeriod + " " + langSetting.days
            else
                totalWarrantyTimeText.text = months + " " + (months === 1 ? langSetting.month : langSetting.months)
            warrantyTimeEndText.text = "End " + warrantyTime
            warrantyTimeBar.visible = true
        }
    }

    Rectangle {
        id: backgroundRec

        width: recWidth
        height: expand ? helpSupRec.height + detailsRec.height + helpRec.height + afterSalesRec.height
                         + afterSalesRecExpand.height + 7 : recHeigh
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"

        Rectangle {
            id: helpSupRec

            objectName: "helpSupRec"
            width: recWidth
            height: recHeigh
            color: "#FCFBFB"
            radius: 5
            border.width: 1
            border.color: "#E8E6E2"

            Image {
                x: 19
                y: 25
                width: 20
                height: 20
                source: "../Resources/help.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
            }

            Text {
                x: 60
                y: 25
                text: langSetting.helpSupport
                color: "#333333"
                font.pixelSize: 14
                font.weight: 400
                font.family: fontFamily
                textFormat: Text.RichText
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                id: helpSupPath

                objectName: "helpSupPath"
                x: 393
                y: 32
                width: 12
                height: 6
                source: "../Resources/pathDown.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    userOpened = false
                    if (!expand) {
                        helpSupPath.source = "../Resources/pathUp.svg"
                        expand = true
                        return
                    }
                    if (afterSalesExpand) {
                        afterSalesPath.source = "../Resources/pathDown.svg"
                        afterSalesExpand = false
                    }
                    helpSupPath.source = "../Resources/pathDown.svg"
                    expand = false
                }
            }
        }

        LinkRow {
            id: detailsRec

            objectName: "detailsRec"
            anchors.top: helpSupRec.bottom
            text: langSetting.productDetails
            onLinkClicked: {
                console.log("Click host product detail website!")
                WebAddress.open(faqLink, support.productWebsite)
            }
        }

        Separator { id: lineRec1; anchors.top: detailsRec.bottom; height: expand ? 1 : 0 }

        LinkRow {
            id: helpRec

            objectName: "helpRec"
            anchors.top: lineRec1.bottom
            anchors.topMargin: 0
            text: langSetting.productHelp
            onLinkClicked: {
                console.log("Click product help website!")
                WebAddress.open(playLink, support.productWebsite)
            }
        }

        Separator { id: lineRec2; anchors.top: helpRec.bottom; height: expand ? 1 : 0 }

        Rectangle {
            id: afterSalesRec

            objectName: "afterSalesRec"
            x: 2
            anchors.top: lineRec2.bottom
            width: recWidth - 4
            height: expand ? recHeigh : 0
            visible: height > 0

            Text {
                x: 60
                y: 25
                visible: expand
                text: langSetting.afterSales
                color: "#333333"
                font.pixelSize: 12
                font.weight: 400
                font.family: fontFamily
                textFormat: Text.RichText
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                id: afterSalesPath

                objectName: "afterSalesPath"
                x: 393
                y: 32
                width: 12
                height: 6
                visible: expand
                source: "../Resources/pathDown.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    userOpened = false
                    const running = vornWebClient.getAllowQmlPostContact()
                    console.log("Request contact info from server when setAllowQmlPostContact() is false: " + running
                                + " --AfterSales Expand: " + !afterSalesExpand)
                    if (!afterSalesExpand && !running)
                        vornWebClient.contactInfoRequestThread(appInfo.getQmlLanguage())
                    afterSalesPath.source = afterSalesExpand ? "../Resources/pathDown.svg" : "../Resources/pathUp.svg"
                    afterSalesExpand = !afterSalesExpand
                }
            }
        }

        Separator {
            id: lineRec3

            anchors.top: afterSalesRec.bottom
            visible: expand
            height: expand && afterSalesRecExpand.height > 0 ? 1 : 0
        }

        Rectangle {
            id: afterSalesRecExpand

            // The content-sized height once a warranty text has been set.
            property real expandHeight: supportRec.height + warrantyTimeText.contentHeight + totalWarrantyTimeText.height
                                        + warrantyTimeBar.height + contactText.contentHeight
                                        + corporateText.contentHeight + emailText.contentHeight
                                        + officalText.contentHeight + 90 + 14

            objectName: "afterSalesRecExpand"
            x: 2
            anchors.top: lineRec3.bottom
            width: recWidth - 4
            height: !afterSalesExpand ? 0 : (hasWarrantyText ? expandHeight : 180)
            visible: height > 0

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false

                Item {
                    id: supportRec

                    x: 54
                    y: 20
                    width: 340
                    height: supportText.contentHeight + 5

                    AreaText {
                        id: supportText

                        objectName: "supportText"
                        anchors.fill: parent
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.RichText
                    }
                }

                AreaText {
                    id: warrantyTimeText

                    objectName: "warrantyTimeText"
                    x: 54
                    y: hasWarrantyText ? supportRec.y + supportRec.height : 20
                    width: 340
                    color: "#1E95D4"
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.RichText
                }

                Text {
                    id: totalWarrantyTimeText

                    objectName: "totalWarrantyTimeText"
                    x: 60
                    anchors.top: warrantyTimeText.bottom
                    anchors.topMargin: 10
                    color: "#7E7E7E"
                    font.pixelSize: 12
                    font.family: fontFamily
                }

                Text {
                    id: warrantyTimeEndText

                    objectName: "warrantyTimeEndText"
                    anchors.right: parent.right
                    anchors.rightMargin: 40
                    anchors.top: warrantyTimeText.bottom
                    anchors.topMargin: 10
                    color: "#7E7E7E"
                    font.pixelSize: 12
                    font.family: fontFamily
                }

                Rectangle {
                    id: warrantyTimeBar

                    // The part of the warranty period that has passed.
                    property int progressBarWidth: warrantyTimeTotal === 0 ? 0
                        : Math.floor(width * (warrantyTimeTotal - warrantyTimeLeft) / warrantyTimeTotal)

                    objectName: "warrantyTimeBar"
                    x: 60
                    anchors.top: totalWarrantyTimeText.bottom
                    anchors.topMargin: 4
                    width: 330
                    height: 4
                    radius: 2
                    color: "transparent"
                    clip: true
                    visible: false

                    Rectangle {
                        width: warrantyTimeBar.progressBarWidth
                        height: 4
                        z: 1
                        radius: 2
                        color: "#1E95D4"
                    }

                    Rectangle {
                        x: warrantyTimeBar.progressBarWidth - 2
                        width: 330 - warrantyTimeBar.progressBarWidth + 2
                        height: 4
                        radius: 2
                        color: "#D8D8D8"
                    }
                }

                Text {
                    id: contactText

                    x: 60
                    anchors.top: warrantyTimeBar.visible ? warrantyTimeBar.bottom : warrantyTimeText.bottom
                    anchors.topMargin: 20
                    text: langSetting.contactInfo
                    color: "#333333"
                    font.pixelSize: 14
                    font.family: fontFamily
                    lineHeight: 1.5
                }

                AreaText {
                    id: corporateText

                    objectName: "corporateText"
                    x: 54
                    anchors.top: contactText.bottom
                }

                AreaText {
                    id: emailText

                    x: 54
                    anchors.top: corporateText.bottom
                    text: langSetting.eMail
                }

                AreaText {
                    id: emailLink

                    objectName: "emailLink"
                    anchors.left: emailText.right
                    anchors.top: corporateText.bottom
                }

                AreaText {
                    id: officalText

                    x: 54
                    anchors.top: emailText.bottom
                    text: langSetting.website
                }

                AreaText {
                    id: websiteText

                    objectName: "websiteText"
                    anchors.left: officalText.right
                    anchors.top: emailLink.bottom
                    color: "#1E95D4"
                }

                MouseArea {
                    objectName: "websiteArea"
                    anchors.fill: websiteText
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        userOpened = false
                        WebAddress.open(websiteText.text, "")
                    }
                }
            }
        }
    }

    // A read-only text of the area; presses go through to the area.
    component AreaText: TextArea {
        readOnly: true
        enabled: false
        background: null
        color: "#7E7E7E"
        font.pixelSize: 12
        font.family: helpSupportRec.fontFamily
        textFormat: TextEdit.PlainText
    }

    component Separator: Rectangle {
        width: recWidth
        visible: expand
        color: "#E8E6E2"
    }

    // A row of the open card with a link icon at its right end.
    component LinkRow: Rectangle {
        id: row

        property alias text: rowText.text

        signal linkClicked()

        x: 2
        anchors.topMargin: 2
        width: recWidth - 4
        height: expand ? recHeigh : 0
        visible: height > 0

        MouseArea {
            anchors.fill: parent
            onClicked: userOpened = false

            Text {
                id: rowText

                x: 60
                y: 25
                visible: expand
                color: "#333333"
                font.pixelSize: 12
                font.weight: 400
                font.family: helpSupportRec.fontFamily
                textFormat: Text.RichText
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                x: 390
                y: 25
                width: 16
                height: 16
                visible: expand
                source: "../Resources/sublink.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true

                MouseArea {
                    objectName: "linkArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        userOpened = false
                        row.linkClicked()
                    }
                }
            }
        }
    }
}
