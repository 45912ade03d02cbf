import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The frame of the account pop-ups: 350 wide, centred and modal over a pale
// overlay, closed only by its own controls, with the title icon and text at
// the top left and the close cross at the top right. A frame without the
// title icon starts its title text at titleLeft. The places of its items are
// in the content area, which the style's own padding insets from the edges;
// a pop-up placed from its edges sets its padding to 0.
Popup {
    id: frame

    property string titleText: ""
    property string titleIcon: "../Resources/loginTitle.svg"
    property int titleLeft: 15
    property int titleTop: 10
    property int titleWidth: 86
    property color backgroundColor: "#F2F3F4"
    // Pop-ups that draw their own top part go without the title and cross.
    property bool headerShown: true
    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    width: 350
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    Overlay.modal: Rectangle {
        color: "#55F2F3F4"
    }

    background: Rectangle {
        color: frame.backgroundColor
        radius: 10
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 10
            color: "#80000000"
        }
    }

    Item {
        id: titleRec
        objectName: "titleRec"
        x: frame.titleLeft
        y: frame.titleTop
        width: frame.titleWidth
        height: 24
        z: 1
        visible: frame.headerShown

        Image {
            id: loginTitle
            visible: frame.titleIcon !== ""
            width: visible ? 24 : 0
            height: 24
            source: frame.titleIcon
            sourceSize.width: width
            sourceSize.height: height
        }

        Text {
            objectName: "titleText"
            anchors.left: loginTitle.right
            anchors.leftMargin: loginTitle.visible ? 14 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: frame.titleText
            font.pixelSize: 18
            font.weight: 400
            font.family: frame.fontFamily
            color: "#333333"
        }
    }

    Image {
        id: closeImg
        objectName: "closeImg"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 13
        width: 11.43
        height: 11.43
        z: 1
        visible: frame.headerShown
        source: "../Resources/closeWindow.svg"
        sourceSize.width: 12
        sourceSize.height: 12

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: frame.close()
        }
    }
}
