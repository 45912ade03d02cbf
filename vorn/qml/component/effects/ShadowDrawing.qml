import Qt5Compat.GraphicalEffects

// What a shadow effect draws once its item shows.
DropShadow {
    required property var look

    source: look.source
    radius: look.radius
    samples: look.samples
    color: look.color
    horizontalOffset: look.horizontalOffset
    verticalOffset: look.verticalOffset
}
