import QtQuick

// The firmware card in a card column, which stacks cards by their implicit
// sizes: it reports the card's own size as its implicit size.
Item {
    implicitWidth: mcuVerRec.width
    implicitHeight: mcuVerRec.height

    McuVerRec { id: mcuVerRec }
}
