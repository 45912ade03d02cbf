import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "filePaths.js" as FilePaths
import "fontRule.js" as FontRule
import "webAddress.js" as WebAddress

// The products the web service recommends for this PC: a sorted row of round
// pictures, without hidden products, duplicates and the accessory attached,
// rebuilt at each arrival, with a detail pop-up and its buy button. The
// products announced before the strip was made arrive at its completion. A click
// asks for the product's data again in the language in force, unless such a
// request still runs. The strip fades with the width of the page.
Rectangle {
    id: recommandRec

    property var clickProduct
    property var recommendItems: []
    property string purchaseLink: ""
    // What the detail pop-up shows, kept here: the pop-up is made at its
    // first opening and may be closed when fresh data of its product come.
    property string popupTitleText: ""
    property string popupDescriptionText: ""
    property string popupImageSource: ""
    property string popupPriceText: ""
    // Title and row band fade out between page widths 680 and 560.
    readonly property real fade: Math.max(0, Math.min(1, normalize(680, 560, vornItem.width)))

    color: "#F2F3F4"

    function normalize(max, min, x) {
        return (x - min) / (max - min)
    }

    // The price as the shortest decimal text that reads back as the same
    // number, then the currency.
    function priceText(price, money) {
        return String(price) + " " + money
    }

    // The entries of the model map that are circles (not the placeholder).
    function shownModels() {
        return Object.keys(objMap).filter(model => objMap[model] !== 0)
    }

    // Out of the row at once: the deletion itself comes later.
    function componentDestroy(object) {
        object.parent = null
        object.destroy()
    }

    function updateRecommendViews() {
        recommendItems.sort((a, b) => a.sortNo - b.sortNo)
        for (const model of shownModels())
            objMap[model].destroyObj()
        for (const item of recommendItems) {
            recommandRec.visible = true
            const circle = recommandComponent.createObject(row, {
                recommandImageSrc: item.imagePath,
                popUpImageSrc: item.imagePath,
                toolTipText: item.name,
                popUpTitleText: item.name,
                popUpDescriptionText: item.description,
                popUpPriceText: item.price,
                popUpPurchaselink: item.purchaseLink,
                productModel: item.model,
                accessCode: item.accessoryCode
            })
            circle.changePopUp.connect(changepop)
            circle.destroyMyself.connect(componentDestroy)
            objMap[item.model] = circle
        }
    }

    // One product of the list (the holder's values under its getters' names).
    function arrive(product) {
        if (product.visibleFlag === 0 || objMap[product.model] !== undefined
                || product.code === deviceInfos.getAccessoryCodeForQml())
            return
        recommendItems.push({
            sortNo: product.sortNo,
            model: product.model,
            imagePath: FilePaths.toUrl(product.imagePath),
            name: product.name,
            description: product.description,
            price: priceText(product.price, product.money),
            purchaseLink: product.purchaseLink,
            accessoryCode: product.code
        })
        updateRecommendViews()
    }

    function changepop(title, description, imageSrc, price, link, model, code) {
        const language = appInfo.getQmlLanguage()
        const list = code !== "" ? [code] : []
        clickProduct = model
        if (!vornWebClient.getAllowQmlPostProductInfo() && !vornWebClient.getAllowQmlPostRecommandInfo())
            vornWebClient.productInfoRequestThread(list, model, language, false)
        showInPopup(title, description, imageSrc, price, link)
        recommandPopup.open()
    }

    function showInPopup(title, description, imageSrc, price, link) {
        popupTitleText = title
        popupDescriptionText = description
        popupImageSource = imageSrc
        popupPriceText = price
        purchaseLink = link
    }

    // Fresh data of one product: its circle and, when it was clicked last,
    // the detail pop-up take them.
    function refresh(model, name, description, imageSrc, price, link) {
        if (objMap[model] !== undefined && objMap[model] !== 0)
            objMap[model].changeValue(name, description, imageSrc, price, link)
        if (clickProduct === model)
            showInPopup(name, description, imageSrc, price, link)
    }

    function removeProduct(model) {
        if (objMap[model] !== undefined && objMap[model] !== 0) {
            objMap[model].destroyObj()
            delete objMap[model]
        }
        recommendItems = recommendItems.filter(item => item.model !== model)
        if (shownModels().length === 0)
            recommandRec.visible = false
    }

    function closeWhenTooSmall() {
        if (vornItem.width < 600 || vornItem.height < 600)
            recommandPopup.close()
    }

    onWidthChanged: closeWhenTooSmall()
    onHeightChanged: closeWhenTooSmall()

    Component.onCompleted: {
        if (recommandNum === 0)
            recommandRec.visible = false
        for (const product of recommendUpdateData.getAnnounced())
            arrive(product)
    }

    Connections {
        target: vornWebClient

        function onRecommandInfoUpdateResult(result) {
            if (result === 2) {
                arrive({
                    sortNo: recommendUpdateData.getSortNo(),
                    visibleFlag: recommendUpdateData.getVisibleFlag(),
                    model: recommendUpdateData.getModel(),
                    name: recommendUpdateData.getName(),
                    code: recommendUpdateData.getCode(),
                    description: recommendUpdateData.getDescription(),
                    price: recommendUpdateData.getPrice(),
                    money: recommendUpdateData.getMoney(),
                    purchaseLink: recommendUpdateData.getPurchaseLink(),
                    imagePath: recommendUpdateData.getImagePath()
                })
            } else if (result === 1) {
                refresh(recommendUpdateData.getModel(), recommendUpdateData.getName(),
                        recommendUpdateData.getDescription(), FilePaths.toUrl(recommendUpdateData.getImagePath()),
                        priceText(recommendUpdateData.getPrice(), recommendUpdateData.getMoney()),
                        recommendUpdateData.getPurchaseLink())
            }
        }
        function onProductInfoUpdateResult(result) {
            if (result !== 1)
                return
            refresh(productUpdateData.accessoryModel(), productUpdateData.accessoryName(),
                    productUpdateData.accessoryDescription(), FilePaths.toUrl(productUpdateData.accessoryImagePath()),
                    priceText(productUpdateData.accessoryPrice(), productUpdateData.accessoryMoney()),
                    productUpdateData.accessoryPurchaseLink())
        }
        function onDestoryRecommand() {
            for (const model of shownModels()) {
                objMap[model].destroyObj()
                delete objMap[model]
            }
            recommendItems = []
            objMap = {}
            recommandRec.visible = false
        }
    }

    Connections {
        target: pipeClient

        function onChangeAccessoryType(changeType) {
            if (changeType === "dock")
                removeProduct("D5304")
            else if (changeType === "graphics" || changeType === "graphicscirra")
                removeProduct("D5301")
        }
    }

    SupportSettings { id: support }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.top: parent.top
        opacity: fade
        text: langSetting.recommend
        color: "#333333"
        font.pixelSize: 14
        font.family: FontRule.family(langSetting.loadDate)
    }

    Text {
        objectName: "seeMoreLink"
        anchors.right: parent.right
        anchors.top: parent.top
        text: langSetting.seeMore
        color: "#1E95D4"
        font.pixelSize: 14
        font.family: FontRule.family(langSetting.loadDate)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                const contact = vornWebClient.getContact()
                const seeMore = contact === "" ? "" : contact.split("--==")[3]
                WebAddress.open(seeMore, support.productWebsite)
            }
        }
    }

    Rectangle {
        id: recommandMid

        objectName: "recommandMid"
        anchors.left: parent.left
        anchors.leftMargin: 70
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        width: parent.width
        height: 115
        color: "#F2F3F4"
        opacity: fade

        Row {
            id: row

            objectName: "recommandRow"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
        }
    }

    Component {
        id: recommandComponent

        Rectangle {
            id: circle

            property string recommandImageSrc
            property string toolTipText
            property string popUpTitleText
            property string popUpDescriptionText
            property string popUpImageSrc
            property string popUpPriceText
            property string popUpPurchaselink
            property string productModel
            property string accessCode

            signal changePopUp(string popUpTitleText, string popUpDescriptionText, string popUpImageSrc,
                               string popUpPriceText, string popUpPurchaselink, string productModel,
                               string accessCode)
            signal destroyMyself(var object)

            function destroyObj() {
                destroyMyself(circle)
            }

            function changeValue(title, description, imageSrc, price, link) {
                toolTipText = title
                popUpTitleText = title
                popUpDescriptionText = description
                popUpImageSrc = imageSrc
                popUpPriceText = price
                popUpPurchaselink = link
            }

            objectName: "circle-" + productModel
            width: 100
            height: 100
            radius: 50
            color: "#FFFFFF"
            border.width: 1
            border.color: "#B1B1B1"

            Image {
                anchors.centerIn: parent
                width: 80
                height: 80
                source: circle.recommandImageSrc
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: true
                sourceSize.width: 80
                sourceSize.height: 80
                smooth: true
            }

            MouseArea {
                id: circleArea

                anchors.fill: parent
                enabled: recommandMid.opacity === 1
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    userOpened = false
                    circle.changePopUp(circle.popUpTitleText, circle.popUpDescriptionText, circle.popUpImageSrc,
                                       circle.popUpPriceText, circle.popUpPurchaselink, circle.productModel,
                                       circle.accessCode)
                }
            }

            ToolTip {
                objectName: "toolTip"
                y: -25
                delay: 200
                visible: circleArea.enabled && circleArea.containsMouse
                background: null
                contentItem: Text {
                    text: circle.toolTipText
                    textFormat: Text.PlainText
                    color: "#7E7E7E"
                    font.pixelSize: 12
                    font.weight: 400
                    font.family: FontRule.family(langSetting.loadDate)
                }
            }
        }
    }

    Deferred {
        id: recommandPopup

        sourceComponent: Popup {
            objectName: "recommandPopup"
            parent: Overlay.overlay
            anchors.centerIn: Overlay.overlay
            width: 600
            height: 600
            modal: true

            Overlay.modal: Rectangle { color: "#77F2F3F4" }

            enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
            exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }

            background: Rectangle {
                radius: 10
                color: "#FCFBFB"
                layer.enabled: true
                layer.effect: ShadowEffect {
                    horizontalOffset: 1
                    verticalOffset: 1
                    radius: 8
                    color: "#80000000"
                }
            }

            Image {
                id: popupImage

                objectName: "popupImage"
                source: recommandRec.popupImageSource
                anchors.horizontalCenter: parent.horizontalCenter
                y: 45
                width: 350
                height: 290
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: true
                sourceSize.width: 350
                sourceSize.height: 290
                smooth: true
            }

            // Drawn above the picture; the text runs beyond its holder.
            Item {
                x: 71
                y: 48
                width: 84
                height: 16
                z: 1

                Text {
                    objectName: "popupTitle"
                    text: recommandRec.popupTitleText
                    textFormat: Text.PlainText
                    color: "#333333"
                    font.pixelSize: 14
                    font.family: FontRule.family(langSetting.loadDate)
                    maximumLineCount: 1
                }
            }

            ScrollView {
                x: 71
                anchors.top: popupImage.bottom
                width: 450
                height: 140
                clip: true
                ScrollBar.vertical.policy: ScrollBar.AsNeeded

                TextArea {
                    objectName: "popupDescription"
                    text: recommandRec.popupDescriptionText
                    readOnly: true
                    background: null
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WordWrap
                    color: "#7E7E7E"
                    font.pixelSize: 13
                    font.family: FontRule.family(langSetting.loadDate)
                }
            }

            Item {
                x: buyButton.x + buyButton.width - width
                y: 487
                width: 140
                height: 24

                Text {
                    objectName: "popupPrice"
                    text: recommandRec.popupPriceText
                    anchors.fill: parent
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    color: "#333333"
                    font.pixelSize: 14
                    font.family: FontRule.family(langSetting.loadDate)
                }
            }

            Rectangle {
                id: buyButton

                objectName: "buyButton"
                x: 430
                y: 518
                width: 90
                height: 31
                radius: 5
                color: buyArea.containsMouse ? "#00A0F3" : "#1E95D4"

                Text {
                    anchors.centerIn: parent
                    text: langSetting.buyBtn
                    color: "#FFFFFF"
                    font.pixelSize: 12
                    font.family: FontRule.family(langSetting.loadDate)
                }

                MouseArea {
                    id: buyArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        WebAddress.open(purchaseLink, support.productWebsite)
                        recommandPopup.close()
                    }
                }
            }

            Image {
                objectName: "closeMark"
                x: 562
                y: 0
                width: 11.43
                height: 11.43
                source: "../Resources/close.svg"
                sourceSize.width: width
                sourceSize.height: height
                smooth: true

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: recommandPopup.close()
                }
            }
        }
    }
}
