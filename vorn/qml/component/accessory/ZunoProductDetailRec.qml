import QtQuick

// The Zuno page's product details: the product family's own site.
ProductDetailCard {
}
