// The firmware card in a card column: the page's records hold it.
HeldItem {
    item: pageRecords.firmwareCard
}
