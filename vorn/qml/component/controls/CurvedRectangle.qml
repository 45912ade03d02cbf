import QtQuick
import QtQuick.Shapes

// A rectangle whose four corners are rounded each by its own radius; every
// corner is one quadratic curve with the rectangle's corner as control point.
Shape {
    id: shape

    // Top-left, top-right, bottom-right, bottom-left. Without radii the
    // corners stay square; without a colour the shape is not filled.
    property var cornersRadius: [0, 0, 0, 0]
    property color color: "transparent"
    property color borderColor: "transparent"
    property int borderWidth: 1

    readonly property real r0: cornersRadius[0]
    readonly property real r1: cornersRadius[1]
    readonly property real r2: cornersRadius[2]
    readonly property real r3: cornersRadius[3]

    // Four samples per pixel smooth the curved and the straight edges alike.
    layer.enabled: true
    layer.samples: 4
    layer.smooth: true

    ShapePath {
        fillColor: shape.color
        strokeColor: shape.borderColor
        strokeWidth: shape.borderWidth
        startX: 0
        startY: shape.r0

        PathQuad { x: shape.r0; y: 0; controlX: 0; controlY: 0 }
        PathLine { x: shape.width - shape.r1; y: 0 }
        PathQuad { x: shape.width; y: shape.r1; controlX: shape.width; controlY: 0 }
        PathLine { x: shape.width; y: shape.height - shape.r2 }
        PathQuad { x: shape.width - shape.r2; y: shape.height; controlX: shape.width; controlY: shape.height }
        PathLine { x: shape.r3; y: shape.height }
        PathQuad { x: 0; y: shape.height - shape.r3; controlX: 0; controlY: shape.height }
        PathLine { x: 0; y: shape.r0 }
    }
}
