import QtQuick

// A drop shadow as a layer effect, with the graphical effects' own defaults.
LaterEffect {
    property real radius: 4
    property int samples: 9
    property color color: "black"
    property real horizontalOffset: 0
    property real verticalOffset: 0

    drawing: "ShadowDrawing.qml"
}
