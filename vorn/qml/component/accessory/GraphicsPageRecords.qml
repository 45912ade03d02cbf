import QtQml
import "attachedGraphics.js" as AttachedGraphics

// What the graphics-dock page shows that comes before the page is made. Both
// generations share the page; it takes the product data of the generation
// that is attached.
PageRecords {
    page: PageRecord {
        category: "GraphicsData"
        titleKey: "graphicsText"
        builtInTitle: "Vorn Graphics"
        builtInPicture: "../Resources/VornGraphics.webp"
        completionLog: "VornGraphicsComponent load---"

        function acceptsCode(code) {
            return AttachedGraphics.owns(code, pipeClient.getConnectModelLink())
        }
    }

    readonly property GraphicsInfoRecord info: GraphicsInfoRecord {}
    readonly property GraphicsDetailRecord detail: GraphicsDetailRecord {}
    readonly property GraphicsRGBRecord rgb: GraphicsRGBRecord {}
}
