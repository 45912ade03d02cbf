import QtQml

// The web page that an accessory's "Product Details" row opens: the built-in
// one until the start-up product data name the page of the accessory, and
// again after a failed fetch. It lives from the start, so that data that
// come before the page is made are kept for it.
QtObject {
    id: record

    property var detailLink
    property string builtInLink: ""
    // The built-in links are settings of the installation.
    readonly property SupportSettings links: SupportSettings {}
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

    Component.onCompleted: detailLink = builtInLink

    property Connections productData: Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                record.detailLink = record.builtInLink
                record.trace("Accessory " + record.accessoryWord + " detail link update failed !")
                return
            }
            if (updateResult !== 2)
                return
            const code = productUpdateData.accessoryCode()
            const link = productUpdateData.accessoryDetailLink()
            if (!record.acceptsCode(code))
                return
            // An empty link would open "https:///": the one in force stays.
            if (link === "")
                return
            record.detailLink = link
            record.trace("Accessory " + record.accessoryWord + " detail link update success at startup !")
        }
    }
}
