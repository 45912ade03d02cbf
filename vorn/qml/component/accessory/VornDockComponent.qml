import QtQuick

// The dock's page: its title and picture and the column of the dock's cards.
AccessoryPage {
    id: vornDockTab

    readonly property Item vornDockText: titleItem

    columnRight: dockMenuExpander.x + dockMenuExpander.width

    DockMenuExpander {
        id: dockMenuExpander
        x: 44
        anchors.top: vornDockTab.vornDockText.bottom
        anchors.topMargin: 23
        anchors.bottom: parent.bottom
        width: 542
    }
}
