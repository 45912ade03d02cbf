import QtQuick

// The firmware card in a card column, which stacks cards by their implicit
// sizes: it reports the card's own size as its implicit size. A page made
// later shows the version reported before.
Item {
    implicitWidth: mcuVerRec.width
    implicitHeight: mcuVerRec.height

    McuVerRec { id: mcuVerRec }

    Component.onCompleted: mcuVerRec.showRecorded(pageRecords.firmware)
}
