import QtQml

// What an accessory page shows that comes before the page is made: the main
// window holds these from the start and makes the page at its first showing.
// Each page's own records add its cards' records.
QtObject {
    property PageRecord page
    // The firmware card itself: it follows the accessory's firmware, the
    // update checks (also those made when an accessory is attached) and the
    // updates in step with the other pages' cards, so it lives from the
    // start and the page's column takes it in.
    readonly property McuVerRec firmwareCard: McuVerRec {}
}
