import QtQuick

// A one-row card of the Zuno settings: a white frame holding a light row with
// the icon and the title at the top left; the card's control goes into the
// row, placed by the card.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property string iconSource: ""
    property string title: ""
    default property alias rowContent: row.data

    width: recWidth
    height: recHeigh
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "white"
        border.width: 1
        border.color: "#E8E6E2"

        Rectangle {
            id: row
            anchors.fill: parent
            radius: 5
            color: "#FCFBFB"
            border.width: 1
            border.color: "#E8E6E2"

            Image {
                x: 19
                y: 25
                width: 20
                height: 20
                source: card.iconSource
                sourceSize.width: 20
                sourceSize.height: 20
                smooth: true
            }

            CardText {
                objectName: "cardTitle"
                x: 60
                y: 25
                text: card.title
                font.pixelSize: 14
            }
        }
    }
}
