import QtQml

// The product name and model number that an accessory's device-information
// card shows: built in until the web service's product data for the
// accessory's code replace them (the name alone for data fetched on
// request). It lives from the start, so that data that come before the page
// is made are kept for it.
QtObject {
    id: record

    property var mcuName
    property var mcuModel
    // The accessory's word in the log lines ("Dock") and their front.
    property string accessoryWord: ""
    property string logPrefix: ""

    // Whether product data of this code are the card's own.
    function acceptsCode(code) {
        return false
    }

    function trace(line) {
        console.log(logPrefix + line)
    }

    // After start-up data have been taken over.
    function startupTaken() {
    }

    property Connections productData: Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                record.trace("Accessory " + record.accessoryWord + " info update failed !")
                return
            }
            if (updateResult !== 1 && updateResult !== 2)
                return
            const code = productUpdateData.accessoryCode()
            const own = record.acceptsCode(code)
            if (updateResult === 1) {
                if (own) {
                    record.mcuName = productUpdateData.accessoryName()
                    record.trace("Accessory " + record.accessoryWord + " title update success !")
                } else {
                    record.trace("Not found accessoryCode: " + code + ". " + record.accessoryWord + " title language update failed !")
                }
                return
            }
            if (!own)
                return
            record.mcuName = productUpdateData.accessoryName()
            record.mcuModel = productUpdateData.accessoryModel()
            record.trace("Accessory " + record.accessoryWord + " title and model update success at startup !")
            record.startupTaken()
        }
    }
}
