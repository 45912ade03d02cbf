import QtQuick

// The graphics-dock page's product details: the page of the generation that
// is attached.
ProductDetailCard {
    id: graphicsDetail

    builtInLink: links.familyPage
    accessoryWord: "Graphics"

    function acceptsCode(code) {
        console.log("onProductInfoUpdateResult accessoryCode = " + code + " " + productUpdateData.accessoryDetailLink())
        const link = pipeClient.getConnectModelLink()
        return (code === "2" && link === "graphics") || (code === "5" && link === "graphicscirra")
    }

    function clickLine() {
        return "Click accessory product detail website!" + detailLink
    }
}
