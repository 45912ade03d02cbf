import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// The four one-digit boxes of a verification code. Every change of a box's
// text moves the focus: a digit on to the next box, an emptied box back to
// the one before, whoever changed it. Enter in the last box asks for the
// check through entered().
Row {
    id: boxes

    readonly property var fields: [verify1, verify2, verify3, verify4]
    readonly property bool filled: verify1.text !== "" && verify2.text !== "" && verify3.text !== ""
                                   && verify4.text !== ""
    readonly property string code: verify1.text + verify2.text + verify3.text + verify4.text

    signal entered()

    // In box order, so that the focus rules run as they would by hand.
    function clear() {
        for (const field of fields)
            field.text = ""
    }

    function focusFirst() {
        verify1.focus = true
        verify1.forceActiveFocus()
    }

    function enterInLast() {
        if (!boxes.visible)
            console.log("key enter press when verifyRec is not visible.")
        else if (!filled)
            console.log("enter key press, but verify text is empty.")
        else {
            console.log("key enter press.")
            entered()
        }
    }

    component CodeBox: Rectangle {
        property alias field: field
        property Item next: null
        property Item previous: null

        signal enterPressed()

        width: 35
        height: 35
        border.width: 1
        border.color: "#7E7E7E"
        color: "transparent"

        TextField {
            id: field
            anchors.fill: parent
            anchors.margins: 1
            leftPadding: 5
            maximumLength: 1
            // One digit or nothing: a number validator would take "+" and
            // "-" as the start of a number.
            validator: RegularExpressionValidator { regularExpression: /^[0-9]?$/ }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
            color: "#333333"
            focusReason: Qt.TabFocusReason
            Keys.onReturnPressed: parent.enterPressed()
            Keys.onEnterPressed: parent.enterPressed()
            onTextChanged: {
                const target = text.length === 1 ? parent.next : parent.previous
                if (target)
                    target.forceActiveFocus()
            }
        }
    }

    width: 200
    height: 35
    spacing: 20

    CodeBox { objectName: "verifyRec1"; id: box1; next: verify2 }
    CodeBox { objectName: "verifyRec2"; id: box2; next: verify3; previous: verify1 }
    CodeBox { objectName: "verifyRec3"; id: box3; next: verify4; previous: verify2 }
    CodeBox {
        id: box4
        objectName: "verifyRec4"
        previous: verify3
        onEnterPressed: boxes.enterInLast()
    }

    property alias verify1: box1.field
    property alias verify2: box2.field
    property alias verify3: box3.field
    property alias verify4: box4.field
}
