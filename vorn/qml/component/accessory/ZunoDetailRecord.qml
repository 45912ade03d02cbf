import QtQml

// The Zuno's product web page: the product family's own site.
DetailRecord {
    id: record

    builtInLink: links.zunoSite
    accessoryWord: "Zuno"
    logPrefix: "detail_test: arrayValue: "

    function acceptsCode(code) {
        return code === "4"
    }

    onDetailLinkChanged: trace("detailLink: " + detailLink)

    property Connections everyResult: Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            record.trace("updateResult: " + updateResult)
        }
    }
}
