import QtQuick

// The dock page's product details.
ProductDetailCard {
    builtInLink: links.familyPage
    accessoryWord: "Dock"

    function acceptsCode(code) {
        return code === "1"
    }
}
