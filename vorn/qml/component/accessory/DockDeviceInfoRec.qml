import QtQuick

// The dock page's device information: name and model of the dock.
AccessoryInfoCard {
    iconSource: "../Resources/infordock.svg"
    accessoryWord: "Dock"

    function acceptsCode(code) {
        return code === "1"
    }

    Component.onCompleted: {
        mcuName = "Vorn Dock"
        mcuModel = "D5304"
    }
}
