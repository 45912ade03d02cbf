import QtQuick

// The dock page's device information: name and model of the dock.
AccessoryInfoCard {
    iconSource: "../Resources/infordock.svg"
}
