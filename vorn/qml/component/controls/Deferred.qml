import QtQuick

// What the user has not opened yet: made at its first need, over the whole
// of its parent, and kept from then on with what it holds. A pop-up loaded
// here takes the loader as its parent item.
Loader {
    // Whether the pop-up is made and shows; the loader's own visible is not it.
    readonly property bool itemVisible: item !== null && shows(item)

    anchors.fill: parent
    active: false

    function shows(popup) {
        return popup.visible
    }
    function need() {
        active = true
        return item
    }
    function open() {
        need().open()
    }
    function close() {
        if (active)
            need().close()
    }
}
