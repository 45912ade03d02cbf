import QtQml
import "attachedGraphics.js" as AttachedGraphics

// The product web page of the graphics dock that is attached.
DetailRecord {
    builtInLink: links.familyPage
    accessoryWord: "Graphics"

    function acceptsCode(code) {
        console.log("onProductInfoUpdateResult accessoryCode = " + code + " " + productUpdateData.accessoryDetailLink())
        return AttachedGraphics.owns(code, pipeClient.getConnectModelLink())
    }
}
