import QtQuick
import "qrc:/Vorn/window"

// What the root window gives the main window, for the main window on its
// own: the root's properties, its close and show calls (recorded here) and
// its signal that closes the user menu, with the main window filling its
// page area under a 35-high title bar, as in the root window.
Rectangle {
    id: mainWindow

    property int isConnect: 1
    property bool userOpened: false
    property string dataPath: ""
    property string accountImg: "../Resources/accountCircle.svg"
    property var heard: []
    property alias main: main

    signal closeUserPop()

    function allowClose(allowed) { heard.push("allowClose:" + allowed) }
    function close() { heard.push("close") }
    function show() { heard.push("show") }

    width: 1100
    height: 700
    color: "#F2F3F4"

    Item {
        anchors.fill: parent

        MainWindow {
            id: main
        }
    }

    Rectangle {
        width: parent.width
        height: 35
        color: "#F2F3F4"
        z: 1
    }
}
