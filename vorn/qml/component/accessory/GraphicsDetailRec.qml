import QtQuick

// The graphics-dock page's product details: the page of the generation that
// is attached.
ProductDetailCard {
    function clickLine() {
        return "Click accessory product detail website!" + detailLink
    }
}
