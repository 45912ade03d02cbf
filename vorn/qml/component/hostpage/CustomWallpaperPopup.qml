import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The wallpaper gallery: one tile per wallpaper of its record, which lives
// from the start, asks for the list, adds the entries as their thumbnails
// arrive and downloads the pictures in the background. A click makes the
// picture the desktop wallpaper with the chosen fit, first downloading it
// when it is not on disk; the applied tile moves to the front two seconds
// later, and the gallery then shows its top.
Popup {
    id: wallpaper

    required property WallpaperRecord record
    property bool mouseOnClose: false

    width: 560
    height: 560
    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose

    Binding {
        target: wallpaper.record
        property: "fitMode"
        value: wallpaperDropdown.currentIndex
    }

    Connections {
        target: wallpaper.record
        function onMovedToFront() {
            wallpaperScrollView.ScrollBar.vertical.position = 0
        }
    }

    background: Rectangle {
        radius: 10
        color: "#F2F3F4"
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 10
            color: "#80000000"
        }
    }

    Image {
        x: 8
        y: 8
        width: 24
        height: 24
        source: "../Resources/wallPaper.svg"
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    Text {
        x: 46
        y: 7
        text: langSetting.wallpaperSetting
        color: "#333333"
        font.pixelSize: 18
        font.weight: 400
        font.family: FontRule.family(langSetting.loadDate)
    }

    Rectangle {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 11
        width: 20
        height: 20
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: mouseOnClose ? "#B1B1B1" : "transparent"

        Image {
            anchors.centerIn: parent
            width: 12
            height: 12
            source: "../Resources/closeWindow.svg"
            sourceSize.width: width
            sourceSize.height: height
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: mouseOnClose = true
            onExited: mouseOnClose = false
            onClicked: wallpaper.close()
        }
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 150
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        text: langSetting.adaptationMode
        color: "#333333"
        font.pixelSize: 14
        font.weight: 400
        font.family: FontRule.family(langSetting.loadDate)
    }

    WallpaperDropdown {
        id: wallpaperDropdown

        objectName: "wallpaperDropdown"
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
    }

    ScrollView {
        id: wallpaperScrollView

        objectName: "wallpaperScrollView"
        anchors.fill: parent
        anchors.topMargin: 65
        anchors.bottomMargin: 57
        anchors.leftMargin: 17
        anchors.rightMargin: 10
        clip: true

        GridView {
            id: imagesGrid

            objectName: "imagesGrid"
            anchors.fill: parent
            anchors.topMargin: 10
            cellWidth: 250
            cellHeight: 154
            flow: GridView.FlowLeftToRight
            model: wallpaper.record.entries
            delegate: tile
        }
    }

    Component {
        id: tile

        Item {
            id: cell

            required property int index
            required property string guid
            required property string modelData
            required property int progress
            required property bool showProgress
            required property bool isSelected

            objectName: "tile-" + guid
            width: 250
            height: 154

            Rectangle {
                objectName: "selectionBorder"
                anchors.centerIn: box
                width: 248
                height: 152
                color: "transparent"
                border.width: 4
                border.color: "#B1B1B1"
                radius: 5
                visible: cell.isSelected
            }

            Rectangle {
                id: box

                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 144
                radius: 5
                color: "white"

                Image {
                    id: picture

                    objectName: "picture"
                    anchors.fill: parent
                    source: cell.modelData
                    cache: false
                    sourceSize.width: 240
                    sourceSize.height: 144
                    fillMode: Image.PreserveAspectCrop
                    smooth: true

                    Rectangle {
                        id: band

                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height / 2
                        color: "#00000080"

                        Rectangle {
                            objectName: "progressBar"
                            width: band.width * cell.progress / 100
                            height: band.height
                            color: "#80808080"
                            visible: cell.showProgress
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: wallpaper.record.click(cell.index, wallpaperDropdown.currentIndex)
                    }
                }
            }
        }
    }
}
