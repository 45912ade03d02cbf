import QtQuick
import "productLinks.js" as ProductLinks

// The dock page's product details.
ProductDetailCard {
    builtInLink: ProductLinks.familyPage
    accessoryWord: "Dock"

    function acceptsCode(code) {
        return code === "1"
    }
}
