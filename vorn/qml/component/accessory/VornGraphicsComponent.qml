import QtQuick

// The graphics dock's page, for both generations: it takes the product data
// of the generation that is attached.
AccessoryPage {
    id: vornGraphicsTab

    readonly property Item vornGraphicsText: titleItem

    columnRight: graphicsMenuExpander.x + graphicsMenuExpander.width

    GraphicsMenuExpander {
        id: graphicsMenuExpander
        x: 44
        anchors.top: vornGraphicsTab.vornGraphicsText.bottom
        anchors.topMargin: 23
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 466
    }
}
