import QtQuick

// The Zuno page's device information: name and model of the Zuno accessory.
AccessoryInfoCard {
    iconSource: "../Resources/infordock.svg"
}
