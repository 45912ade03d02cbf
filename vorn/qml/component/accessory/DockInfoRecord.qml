import QtQml

// The dock's name and model number.
InfoRecord {
    accessoryWord: "Dock"

    function acceptsCode(code) {
        return code === "1"
    }

    Component.onCompleted: {
        mcuName = "Vorn Dock"
        mcuModel = "D5304"
    }
}
