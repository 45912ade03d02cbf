import QtQuick

// The dock page's product details.
ProductDetailCard {
}
