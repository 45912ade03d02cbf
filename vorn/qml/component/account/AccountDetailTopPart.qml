import QtQuick

// The dark top of the account details: the close button, the small picture
// with the user name, and the big picture, which in the edit mode shows the
// newly chosen picture (or a placeholder) and opens the picture dialog.
Item {
    id: topPart

    property bool editing: false
    property string fontFamily: ""
    property alias bigUserCircleRec: bigUserCircleRec
    readonly property alias closeHovered: closeMouse.containsMouse

    signal closeClicked()
    signal picked(string url)

    height: 180

    Rectangle {
        id: closeRec
        objectName: "closeRec"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 11
        width: 20
        height: 20
        radius: 3
        color: "transparent"
        border.width: closeMouse.containsMouse ? 1 : 0
        border.color: "#B1B1B1"

        Image {
            anchors.centerIn: parent
            width: 12
            height: 12
            source: "../Resources/detailClose.svg"
            sourceSize.width: width
            sourceSize.height: height
            smooth: true
        }

        MouseArea {
            id: closeMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: topPart.closeClicked()
        }
    }

    Item {
        objectName: "smallUserRec"
        x: 14
        y: 11
        width: 150
        height: 20

        AccountAvatar {
            id: smallUserCircle
            objectName: "smallUserCircle"
            y: 2
            width: 20
            height: 20
            pictureShown: !userLoginSuccess || loginAccountImgFlag
            picture: userLoginSuccess ? loginAccountImgPath : "../Resources/loginS.svg"
            fill: userLoginSuccess ? "#1E95D4" : "transparent"
            letterOf: loginUserName
            letterSize: 12
            pictureCached: false
            choosable: false
            fontFamily: topPart.fontFamily
        }

        Text {
            objectName: "smallUserName"
            anchors.left: smallUserCircle.right
            anchors.leftMargin: 10
            anchors.verticalCenter: smallUserCircle.verticalCenter
            text: loginUserName
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: 18
            font.weight: 400
            font.family: topPart.fontFamily
        }
    }

    AccountAvatar {
        id: bigUserCircleRec
        objectName: "bigUserCircleRec"
        anchors.centerIn: parent
        width: 84
        height: 84
        pictureShown: loginAccountImgPath !== "" || topPart.editing
        picture: !topPart.editing ? loginAccountImgPath
                                  : userDetailChangeImgFlag ? userDetailChangeImgPath : "../Resources/accountCircle.svg"
        fill: topPart.editing ? "#B1B1B1" : "#1E95D4"
        letterOf: loginUserName
        letterSize: 60
        pictureCached: false
        choosable: topPart.editing
        fontFamily: topPart.fontFamily
        onPicked: url => topPart.picked(url)
    }
}
