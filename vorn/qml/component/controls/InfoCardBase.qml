import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// What the device-information cards share: a 70-pixel header "Device Info"
// with an arrow, and a body of label and value rows that a click on the
// header unfolds. Each row starts below the value above it, so a value of
// several lines makes its row taller.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property bool expand: false
    property string iconSource: ""
    // Where the arrow stands in the header.
    property real arrowX: recWidth - 42
    // The rows: labels and values, position by position.
    property var labels: []
    property var values: []

    width: recWidth
    height: expand ? frame.height : recHeigh
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        id: frame

        width: card.recWidth
        height: card.expand ? header.height + body.height + 7 : card.recHeigh
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"

        Rectangle {
            id: header
            objectName: "header"

            width: card.recWidth
            height: card.recHeigh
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

            Text {
                x: 60
                y: 25
                text: langSetting.deviceInfo
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                textFormat: Text.RichText
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                objectName: "arrow"
                x: card.arrowX
                y: 32
                width: 12
                height: 6
                source: card.expand ? "../Resources/pathUp.svg" : "../Resources/pathDown.svg"
                sourceSize.width: 12
                sourceSize.height: 6
                smooth: true
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    userOpened = false
                    card.expand = !card.expand
                }
            }
        }

        Rectangle {
            id: body
            objectName: "body"

            anchors.top: header.bottom
            anchors.topMargin: 2
            x: 2
            width: card.recWidth - 4
            height: card.expand ? rows.height + 40 : 0
            visible: card.expand

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }

            Column {
                id: rows
                objectName: "rows"

                x: 54
                y: 20
                visible: card.expand

                Repeater {
                    model: card.labels.length

                    Item {
                        required property int index

                        width: value.x + value.width
                        height: value.height

                        FactText { text: card.labels[parent.index]; color: "#333333" }
                        FactText { id: value; x: 140; text: card.values[parent.index]; color: "#7E7E7E" }
                    }
                }
            }
        }
    }

    // A read-only text area: its text can be selected, not changed.
    component FactText: TextArea {
        readOnly: true
        selectByMouse: true
        leftPadding: 0
        rightPadding: 0
        topPadding: 4
        bottomPadding: 4
        font.pixelSize: 12
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
        background: null
    }
}
