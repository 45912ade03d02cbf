import QtQuick

// The red error line of the account pop-ups: hidden until shown with a text.
Item {
    id: line

    property alias text: label.text
    property alias horizontalAlignment: label.horizontalAlignment
    property string fontFamily: ""

    function show(message) {
        label.text = message
        visible = true
    }

    visible: false
    height: 20

    Text {
        id: label
        objectName: "errorText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "#E60012"
        font.pixelSize: 12
        font.weight: 400
        font.family: line.fontFamily
    }
}
