import QtQuick
import "fontRule.js" as FontRule

// The host page's row that opens the driver page; every opening reads the
// installed driver versions again.
Item {
    id: row

    property int recWidth: 436
    property int recHeight: 70

    width: recWidth
    height: recHeight
    implicitWidth: recWidth
    implicitHeight: recHeight

    Rectangle {
        anchors.fill: parent
        color: "#FCFBFB"
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"
    }

    Image {
        x: 19
        y: 25
        width: 20
        height: 20
        sourceSize.width: 20
        sourceSize.height: 20
        source: "../Resources/driverUpdate.svg"
    }

    Text {
        x: 60
        y: 25
        text: langSetting.dirverUpdate
        textFormat: Text.RichText
        font.pixelSize: 14
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
        color: "#333333"
    }

    Image {
        x: 396
        y: 29
        width: 6
        height: 12
        sourceSize.width: 6
        sourceSize.height: 12
        source: "../Resources/pathRight.svg"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            userOpened = false
            driverUpdateVisable = true
            switchMenuDriverLayout.currentIndex = 1
            driverUpdateItem.getAllDriversVersion()
        }
    }
}
