import QtQuick

// The device-information card of an accessory page: the product name and
// model number, built in until the web service's product data for the card's
// accessory code replace them (the name alone for data fetched on request).
InfoCardBase {
    id: card

    property var mcuName
    property var mcuModel
    // The accessory's word in the log lines ("Dock") and their front.
    property string accessoryWord: ""
    property string logPrefix: ""

    arrowX: 391
    labels: [langSetting.deviceName, langSetting.deviceModel]
    values: [mcuName, mcuModel]

    // Whether product data of this code are the card's own.
    function acceptsCode(code) {
        return false
    }

    function trace(line) {
        console.log(logPrefix + line)
    }

    Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                card.trace("Accessory " + card.accessoryWord + " info update failed !")
                return
            }
            if (updateResult !== 1 && updateResult !== 2)
                return
            const code = productUpdateData.accessoryCode()
            const own = card.acceptsCode(code)
            if (updateResult === 1) {
                if (own) {
                    card.mcuName = productUpdateData.accessoryName()
                    card.trace("Accessory " + card.accessoryWord + " title update success !")
                } else {
                    card.trace("Not found accessoryCode: " + code + ". " + card.accessoryWord + " title language update failed !")
                }
                return
            }
            if (!own)
                return
            card.mcuName = productUpdateData.accessoryName()
            card.mcuModel = productUpdateData.accessoryModel()
            card.trace("Accessory " + card.accessoryWord + " title and model update success at startup !")
            card.startupTaken()
        }
    }

    // After start-up data have been taken over.
    function startupTaken() {
    }
}
