import QtQuick

// The Zuno page's product details: the product family's own site.
ProductDetailCard {
    id: zunoDetail

    builtInLink: links.zunoSite
    accessoryWord: "Zuno"
    logPrefix: "detail_test: arrayValue: "

    function acceptsCode(code) {
        return code === "4"
    }

    onDetailLinkChanged: trace("detailLink: " + detailLink)

    Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            zunoDetail.trace("updateResult: " + updateResult)
        }
    }
}
