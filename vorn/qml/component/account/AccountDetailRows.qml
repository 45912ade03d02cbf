import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// The details of the account, placed from the name row's top: the rename
// error line above it, the user name (editable in the edit mode), the
// e-mail address (never), the phone row and, in the edit mode, the link to
// the password change. Enter in the name field stands for the bottom button
// (entered()).
Item {
    id: rows

    property bool editMode: false
    property string fontFamily: ""
    property alias inputUsernameText: inputUsernameText
    property alias accountChangeErrorRec: accountChangeErrorRec
    // The account's name as the name field shows it, without the blanks the
    // field never holds. The field follows it through a binding that no
    // filtering assignment may replace.
    readonly property string accountName: loginUserName.replace(/\s/g, "")

    function followAccount() {
        inputUsernameText.text = Qt.binding(() => rows.accountName)
    }

    signal entered()
    signal bindClicked()
    signal changeClicked()
    signal unbindClicked()
    signal passwordClicked()

    width: 260
    height: changePassRec.y + changePassRec.height

    component RowLabel: Text {
        width: 144
        height: 20
        verticalAlignment: Text.AlignVCenter
        color: "#333333"
        font.pixelSize: 12
        font.weight: 400
        font.family: rows.fontFamily
    }

    component RowIcon: Image {
        x: 1
        width: 32
        height: 32
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    ErrorLine {
        id: accountChangeErrorRec
        objectName: "accountChangeErrorRec"
        width: 210
        anchors.right: parent.right
        y: -5 - height
    }

    Item {
        id: usernameOroldpassRec
        objectName: "usernameOroldpassRec"
        width: 260
        height: 54

        RowLabel { text: langSetting.userName }

        Rectangle {
            y: 22
            width: 260
            height: 32
            radius: 5
            color: "transparent"
            border.width: rows.editMode ? 1 : 0
            border.color: "#7E7E7E"

            RowIcon { id: nameIcon; source: "../Resources/loginS.svg" }

            AccountField {
                id: inputUsernameText
                objectName: "inputUsernameText"
                anchors.left: nameIcon.right
                y: 1
                width: 220
                height: 30
                fontFamily: rows.fontFamily
                text: rows.accountName
                readOnly: !rows.editMode
                maximumLength: 20
                // Typing and pasting can bring no blank either.
                validator: RegularExpressionValidator { regularExpression: /^[0-9a-zA-Z]*$/ }
                background: Item {}
                Keys.onReturnPressed: rows.entered()
                Keys.onEnterPressed: rows.entered()
            }
        }
    }

    Item {
        id: emailOrnewpassRec
        objectName: "emailOrnewpassRec"
        anchors.top: usernameOroldpassRec.bottom
        anchors.topMargin: 15
        width: 260
        height: 54

        RowLabel { text: langSetting.mailBox }

        Item {
            y: 22
            width: 260
            height: 32

            RowIcon { id: emailIcon; source: "../Resources/registerEmail.svg" }

            AccountField {
                objectName: "inputemailText"
                anchors.left: emailIcon.right
                y: 1
                width: 210
                height: 30
                fontFamily: rows.fontFamily
                text: loginEmail
                readOnly: true
                maximumLength: 30
                color: rows.editMode ? "#7E7E7E" : "#333333"
                background: Item {}
            }
        }
    }

    Item {
        id: phoneOrensurepassRec
        objectName: "phoneOrensurepassRec"
        anchors.top: emailOrnewpassRec.bottom
        anchors.topMargin: 15
        width: 260
        height: 54

        RowLabel {
            height: 18
            text: langSetting.phone
        }

        AccountDetailPhoneRow {
            objectName: "phoneDetailRow"
            y: 22
            editMode: rows.editMode
            fontFamily: rows.fontFamily
            onBindClicked: rows.bindClicked()
            onChangeClicked: rows.changeClicked()
            onUnbindClicked: rows.unbindClicked()
        }
    }

    Rectangle {
        id: changePassRec
        objectName: "changePassRec"
        anchors.top: phoneOrensurepassRec.bottom
        anchors.topMargin: 14
        width: 260
        height: 22
        radius: 5
        visible: rows.editMode
        color: changePassMouse.containsMouse ? "#EEEEEE" : "transparent"

        Text {
            anchors.centerIn: parent
            text: langSetting.changePassword
            color: "#1E95D4"
            font.pixelSize: 12
            font.weight: 400
            font.family: rows.fontFamily
        }

        MouseArea {
            id: changePassMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: rows.passwordClicked()
        }
    }
}
