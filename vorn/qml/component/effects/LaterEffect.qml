import QtQuick

// A layer effect drawn from its item's first showing on, by the document that
// `drawing` names, which reads the layer's picture and the look from this
// effect. The graphical-effects module behind the drawings holds several MB
// once loaded, and most items with an effect (pop-ups, drop-down lists, a
// signed-in user's photo) are not shown at all in a run.
Item {
    id: effect

    // The layer's picture of its item, given by the layer.
    property var source
    property url drawing

    // The layer shows and hides its effect with its item.
    function draw() {
        if (visible && loader.status === Loader.Null)
            loader.setSource(drawing, { look: effect })
    }

    onVisibleChanged: draw()
    Component.onCompleted: draw()

    Loader {
        id: loader

        objectName: "drawing"
        anchors.fill: parent
    }
}
