import QtQuick

// An item that the page's records hold from the start, where the page places
// it: taken in when the page is made, and as large as the item, so that a
// card column stacks it by its own size.
Item {
    property Item item

    implicitWidth: item.width
    implicitHeight: item.height

    Component.onCompleted: item.parent = this
}
