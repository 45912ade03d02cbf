import QtQml

// The dock's product web page.
DetailRecord {
    builtInLink: links.familyPage
    accessoryWord: "Dock"

    function acceptsCode(code) {
        return code === "1"
    }
}
