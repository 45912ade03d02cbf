import QtQuick
import QtQuick.Dialogs

// The round account picture of the registration: the chosen picture, or the
// name's first letter on the accent colour (or a default picture, where the
// owner gives one). A click, where allowed, opens the picture dialog; an
// accepted file comes back through picked() as the dialog's file URL.
Item {
    id: avatar

    property bool pictureShown: false
    property string picture: ""
    property string letterOf: ""
    property color fill: "#1E95D4"
    property bool choosable: true
    property string fontFamily: ""
    property int letterSize: 50
    // Off where a new picture may come under the name of the old one.
    property bool pictureCached: true
    property alias fileDialog: fileDialog

    signal picked(string url)

    width: 80
    height: 80

    Rectangle {
        id: accountCircleRec
        objectName: "accountCircleRec"
        anchors.fill: parent
        color: avatar.fill
        layer.enabled: true
        layer.smooth: true
        layer.effect: RoundMaskEffect {}

        Image {
            id: accountCircle
            objectName: "accountCircle"
            anchors.fill: parent
            visible: avatar.pictureShown
            source: avatar.pictureShown ? avatar.picture : ""
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectCrop
            smooth: true
            cache: avatar.pictureCached
        }

        Text {
            objectName: "accountLetter"
            anchors.centerIn: parent
            width: 56
            height: 56
            visible: !avatar.pictureShown
            text: avatar.letterOf.charAt(0).toUpperCase()
            color: "#FFFFFF"
            font.pixelSize: avatar.letterSize
            font.weight: 400
            font.family: avatar.fontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Without a picture only the letter's area takes the click.
    MouseArea {
        objectName: "avatarMouse"
        anchors.centerIn: parent
        width: avatar.pictureShown ? avatar.width : 56
        height: width
        enabled: avatar.choosable
        cursorShape: avatar.choosable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: fileDialog.open()
    }

    FileDialog {
        id: fileDialog
        title: "Please choose an image"
        nameFilters: ["Image files (*.png *.jpg *.jpeg *.svg)"]
        fileMode: FileDialog.OpenFile
        onAccepted: avatar.picked(String(selectedFile))
    }
}
