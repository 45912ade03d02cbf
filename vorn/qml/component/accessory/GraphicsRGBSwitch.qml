import QtQuick

// The lighting switch of the graphics dock: on at first, its track edged dark
// while off.
CustomSwitch {
    selected: true
    offBorderColor: "#333333"
}
