import QtQuick

// The phone row of the account pop-ups: its label (none when empty) and a
// framed box with the phone icon, the area-code picker over the main window's
// country list, a divider and the digits-only number field.
Item {
    id: phoneRec

    property alias label: label.text
    property alias areaCodeRec: areaCodeRec
    property alias inputPhoneNum: inputPhoneNum
    property string fontFamily: ""
    // The area-code part's own border, which the account details leave out.
    property bool areaCodeFramed: true
    // The value of the picker's current row, or "" when none is.
    readonly property string areaCode: areaCodeRec.currentIndex >= 0
                                       ? phoneCodeList.get(areaCodeRec.currentIndex).value : ""

    function reset() {
        areaCodeRec.clearManual()
        areaCodeRec.currentIndex = -1
        inputPhoneNum.text = ""
    }

    width: 260
    height: getPhone.y + getPhone.height

    Text {
        id: label
        visible: text !== ""
        color: "#333333"
    }

    Rectangle {
        id: getPhone
        y: label.visible ? 22 : 0
        width: 260
        height: 32
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: "#7E7E7E"

        Rectangle {
            id: firstRec
            width: 110
            height: 32
            radius: 5
            color: "transparent"
            border.width: phoneRec.areaCodeFramed ? 1 : 0
            border.color: "#7E7E7E"

            Image {
                id: phoneImg
                x: 1
                width: 32
                height: 32
                source: "../Resources/smallSmartphone.svg"
                sourceSize.width: width
                sourceSize.height: height
            }

            PhoneAreaCodeDropdown {
                id: areaCodeRec
                objectName: "areaCodeRec"
                x: phoneImg.x + 24
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 32
                editable: true
                inputMethodHints: Qt.ImhNoPredictiveText
                model: phoneCodeList
                textRole: "value"
                valueRole: "value"
            }
        }

        Rectangle {
            id: line
            x: 92
            z: 1
            width: 1
            height: 32
            color: "#8E8E8F"
        }

        Item {
            id: secondRec
            x: 90
            width: 140
            height: 32

            AccountField {
                id: inputPhoneNum
                objectName: "inputPhoneNum"
                x: 1
                y: 1
                width: 140
                height: 30
                fontFamily: phoneRec.fontFamily
                maximumLength: 30
                validator: RegularExpressionValidator { regularExpression: /^[0-9]*$/ }
                background: Rectangle { color: "#F2F3F4" }
            }
        }
    }
}
