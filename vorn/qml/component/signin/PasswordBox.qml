import QtQuick

// A password row of the account pop-ups: its label (none when empty), and a
// framed field with the eye that shows or hides every password field of its
// pop-up. Only the printable ASCII characters stay in the field.
Column {
    id: row

    property alias label: label.text
    property alias field: field
    property bool passwordVisible: false
    property string fontFamily: ""

    signal toggleVisible()

    width: 260
    spacing: 1

    Text {
        id: label
        visible: text !== ""
        width: 260
        height: 20
        verticalAlignment: Text.AlignVCenter
        color: "#333333"
    }

    Rectangle {
        width: 260
        height: 32
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: "#7E7E7E"

        AccountField {
            id: field
            x: 10
            y: 1
            width: 200
            height: 30
            fontFamily: row.fontFamily
            maximumLength: 30
            echoMode: row.passwordVisible ? TextInput.Normal : TextInput.Password
            inputMethodHints: Qt.ImhPreferLowercase | Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
            background: Rectangle { color: "#F2F3F4"; radius: 5 }
            onTextChanged: {
                const printable = text.replace(/[^\x21-\x7E]/g, "")
                if (printable !== text) {
                    text = printable
                    cursorPosition = text.length
                }
            }
        }

        Image {
            objectName: "eye"
            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: row.passwordVisible ? "../Resources/see.svg" : "../Resources/unSee.svg"
            sourceSize.width: width
            sourceSize.height: height

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: row.toggleVisible()
            }
        }
    }
}
