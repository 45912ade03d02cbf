import QtQuick
import Qt.labs.settings
import "fontRule.js" as FontRule
import "filePaths.js" as FilePaths
import "startConfig.js" as StartConfig
import "storedPicture.js" as StoredPicture

// What the accessory pages share: the title with the accessory's short name,
// the column of cards (placed by each page) and the product picture, both
// kept in the page's group of the start configuration. The first start
// stores the built-in ones; the start-up product data of the page's
// accessory replace them.
Item {
    id: page

    property string category: ""
    property string titleKey: ""
    property string builtInTitle: ""
    property string builtInPicture: ""
    property string completionLog: ""
    property real titleWidth: 216
    // The dock page falls back to its built-in picture when the product data
    // bring none; the others keep the stored one.
    property bool builtInWithoutPicture: false
    // Where the column of cards ends, for the picture panel beside it.
    property real columnRight: 0
    property alias titleItem: titleText
    property color titleColor: "#333333"

    property string storedTitle: ""
    property string storedPicture: ""

    anchors.fill: parent

    // Whether product data of this code are the page's own.
    function acceptsCode(code) {
        return false
    }

    function normalize(max, min, x) {
        return Math.max(0, Math.min(1, (x - min) / (max - min)))
    }

    function store(key, value) {
        settings.setValue(key, value)
        if (key === titleKey)
            storedTitle = value
        else
            storedPicture = value
    }

    function openSettings() {
        storedTitle = settings.value(titleKey, "")
        storedPicture = settings.value("imagePath", "")
        if (storedPicture === "") {
            store(titleKey, builtInTitle)
            store("imagePath", builtInPicture)
        } else if (!StoredPicture.isShowable(storedPicture, vornWebClient)) {
            store("imagePath", builtInPicture)
        }
        loaded()
    }

    // After the stored title and picture are known.
    signal loaded()

    Component.onCompleted: {
        console.log(completionLog)
        openSettings()
    }

    // The settings read the start configuration from their creation on: the
    // file that dataPath names later is the same one.
    Settings {
        id: settings

        fileName: StartConfig.path(dataPath, fileSourcePath)
        category: page.category
    }

    Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                console.log("No accessory information found !")
                return
            }
            if (updateResult !== 2 || !page.acceptsCode(productUpdateData.accessoryCode()))
                return
            page.store(page.titleKey, productUpdateData.accessoryAbbreviation())
            const name = productUpdateData.accessoryName()
            const picture = productUpdateData.accessoryImagePath()
            if (picture !== "") {
                page.store("imagePath", FilePaths.toUrl(picture))
                console.log("imagePath: " + page.storedPicture)
                console.log("Accessory " + name + " abbreviation and image update success at startup !")
                return
            }
            if (page.builtInWithoutPicture)
                page.store("imagePath", page.builtInPicture)
            console.log("No accessory: " + name + " image info found, apply last load image!")
        }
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
