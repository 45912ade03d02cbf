import QtQuick
import Qt5Compat.GraphicalEffects

// What a round mask effect draws once its item shows.
OpacityMask {
    id: mask

    required property var look

    source: look.source
    maskSource: Rectangle {
        width: mask.look.width
        height: mask.look.height
        radius: Math.min(width, height) / 2
    }
}
