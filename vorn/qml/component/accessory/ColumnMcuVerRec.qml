import QtQuick

// The firmware card in a card column, which stacks cards by their implicit
// sizes: it takes in the card that the page's records hold and reports the
// card's own size as its implicit size.
Item {
    readonly property Item card: pageRecords.firmwareCard

    implicitWidth: card.width
    implicitHeight: card.height

    Component.onCompleted: card.parent = this
}
