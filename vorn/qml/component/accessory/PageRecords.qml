import QtQml

// What an accessory page shows that comes before the page is made: the main
// window holds these from the start and makes the page at its first showing.
// Each page's own records add its cards' records.
QtObject {
    property PageRecord page
    readonly property FirmwareVersionRecord firmware: FirmwareVersionRecord {}
}
