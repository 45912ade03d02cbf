import QtQuick

// The new phone of the account details (places from the top of the lower
// panel): the calling-code picker with the number field under their label,
// and the error line under them. Enter in the number field stands for the
// bottom button (entered()).
Item {
    id: phonePage

    property string fontFamily: ""
    property alias phoneRec: phoneRec
    property alias phoneChangeErrorRec: phoneChangeErrorRec
    readonly property string areaCode: phoneRec.areaCode

    signal entered()

    // Its frame, the phone row proper, stands 92 px from the top, 22 below
    // the top of its label.
    PhoneNumberBox {
        id: phoneRec
        objectName: "phoneRec"
        y: 92 - 22
        anchors.horizontalCenter: parent.horizontalCenter
        label: langSetting.phone
        fontFamily: phonePage.fontFamily
        areaCodeFramed: false
        inputPhoneNum.background: Item {}
        inputPhoneNum.Keys.onReturnPressed: phonePage.entered()
        inputPhoneNum.Keys.onEnterPressed: phonePage.entered()
    }

    ErrorLine {
        id: phoneChangeErrorRec
        objectName: "phoneChangeErrorRec"
        anchors.top: phoneRec.bottom
        anchors.topMargin: 5
        anchors.right: phoneRec.right
        width: 90
    }
}
