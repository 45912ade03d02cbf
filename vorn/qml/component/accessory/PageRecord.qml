import QtQml
import Qt.labs.settings
import "filePaths.js" as FilePaths
import "startConfig.js" as StartConfig
import "storedPicture.js" as StoredPicture

// The title and picture of one accessory page, kept in the page's group of
// the start configuration. It lives from the start, whether or not the page
// has been made yet: the first start stores the built-in ones, and the
// start-up product data of the page's accessory replace them.
QtObject {
    id: record

    property string category: ""
    property string titleKey: ""
    property string builtInTitle: ""
    property string builtInPicture: ""
    property string completionLog: ""
    // The dock page falls back to its built-in picture when the product data
    // bring none; the others keep the stored one.
    property bool builtInWithoutPicture: false

    property string storedTitle: ""
    property string storedPicture: ""

    // Whether product data of this code are the page's own.
    function acceptsCode(code) {
        return false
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
    property Settings settings: Settings {
        fileName: StartConfig.path(dataPath, fileSourcePath)
        category: record.category
    }

    property Connections productData: Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                console.log("No accessory information found !")
                return
            }
            if (updateResult !== 2 || !record.acceptsCode(productUpdateData.accessoryCode()))
                return
            record.store(record.titleKey, productUpdateData.accessoryAbbreviation())
            const name = productUpdateData.accessoryName()
            const picture = productUpdateData.accessoryImagePath()
            if (picture !== "") {
                record.store("imagePath", FilePaths.toUrl(picture))
                console.log("imagePath: " + record.storedPicture)
                console.log("Accessory " + name + " abbreviation and image update success at startup !")
                return
            }
            if (record.builtInWithoutPicture)
                record.store("imagePath", record.builtInPicture)
            console.log("No accessory: " + name + " image info found, apply last load image!")
        }
    }
}
