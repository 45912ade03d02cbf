import QtQuick
import "phoneMask.js" as PhoneMask

// The phone row of the account details: the bound number, masked, or the
// invitation to bind one; in the edit mode a bound number gives way to the
// change and unbind buttons.
Item {
    id: phoneRow

    property bool editMode: false
    property string fontFamily: ""
    readonly property bool phoneBound: loginMobileNumber !== ""

    signal bindClicked()
    signal changeClicked()
    signal unbindClicked()

    width: 260
    height: 32

    component PhoneIcon: Image {
        x: 1
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        source: "../Resources/smallSmartphone.svg"
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    Rectangle {
        id: phoneDetailRex
        objectName: "phoneDetailRex"
        anchors.fill: parent
        visible: !phoneRow.editMode || !phoneRow.phoneBound
        radius: 5
        color: "transparent"
        border.width: phoneRow.phoneBound ? 0 : 1
        border.color: "#1E95D4"

        PhoneIcon { id: displayIcon }

        Text {
            objectName: "phoneDetailText"
            anchors.left: displayIcon.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: phoneRow.phoneBound ? PhoneMask.displayedPhone(loginCountryAreaCode, loginMobileNumber)
                                      : langSetting.bindPhoneNumber
            textFormat: Text.PlainText
            color: phoneRow.phoneBound ? "#333333" : "#7E7E7E"
            font.pixelSize: 14
            font.weight: 400
            font.family: phoneRow.fontFamily
        }

        MouseArea {
            anchors.fill: parent
            enabled: !phoneRow.phoneBound
            cursorShape: Qt.PointingHandCursor
            onClicked: phoneRow.bindClicked()
        }
    }

    Rectangle {
        id: phoneDetailChangeRec
        objectName: "phoneDetailChangeRec"
        width: 200
        height: 32
        visible: phoneRow.editMode && phoneRow.phoneBound
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: "#1E95D4"

        PhoneIcon { id: changeIcon }

        Text {
            objectName: "changePhoneText"
            anchors.left: changeIcon.right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: langSetting.changePhoneNumber
            color: "#7E7E7E"
            font.pixelSize: 12
            font.weight: 400
            font.family: phoneRow.fontFamily

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: phoneRow.changeClicked()
            }
        }
    }

    Rectangle {
        id: unlockPhoneRec
        objectName: "unlockPhoneRec"
        anchors.left: phoneDetailChangeRec.right
        anchors.leftMargin: 4
        width: 55
        height: 32
        visible: phoneRow.editMode && phoneRow.phoneBound
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: unbindMouse.containsMouse ? "#E60000" : "#7E7E7E"

        // A word longer than the button ends in an ellipsis within it.
        Text {
            objectName: "unbindText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 4)
            elide: Text.ElideRight
            text: langSetting.unbindPhoneNumber
            color: unbindMouse.containsMouse ? "#E60000" : "#7E7E7E"
            font.pixelSize: 12
            font.weight: 400
            font.family: phoneRow.fontFamily
        }

        MouseArea {
            id: unbindMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: phoneRow.unbindClicked()
        }
    }
}
