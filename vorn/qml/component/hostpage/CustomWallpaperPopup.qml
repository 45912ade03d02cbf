import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "filePaths.js" as FilePaths
import "fontRule.js" as FontRule
import "serviceText.js" as ServiceText

// The wallpaper gallery: one tile per wallpaper the web service lists, added
// as its thumbnail arrives, its full picture downloaded in the background; a
// click makes the picture the desktop wallpaper with the chosen fit, first
// downloading it when it is not on disk. Each guid has one entry and at most
// one download: a click while its picture downloads waits for that download
// and applies the picture when it ends. The applied tile moves to the front
// two seconds later.
Popup {
    id: wallpaper

    property bool mouseOnClose: false
    // Guids whose picture is being downloaded, and those of them that a
    // click asked to apply once the download ends.
    property var downloading: ({})
    property var applyWhenDone: ({})

    width: 560
    height: 560
    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose

    function removeFilePrefix(url) {
        const path = FilePaths.toLocalPath(url)
        return path !== "" ? path : url
    }

    function updateSelection(selectedGuid) {
        for (let i = 0; i < imageModel.count; ++i) {
            if (imageModel.get(i).guid !== selectedGuid)
                imageModel.setProperty(i, "isSelected", false)
        }
    }

    function thumbnailAddress(guid) {
        return FilePaths.toUrl(fileSourcePath + "/function/Image/Wallpaper/backgroundThumbnails/" + guid + ".webp")
    }

    function pictureAddress(guid) {
        return FilePaths.toUrl(fileSourcePath + "/function/Image/Wallpaper/backgroundPicture/" + guid + ".webp")
    }

    function indexOf(guid) {
        for (let i = 0; i < imageModel.count; ++i) {
            if (imageModel.get(i).guid === guid)
                return i
        }
        return -1
    }

    function startDownload(guid, automatic) {
        downloading[guid] = true
        if (automatic)
            vornWebClient.backgroundPictureAutoDownloadThread(guid)
        else
            vornWebClient.backgroundPictureDownloadThread(guid)
    }

    // The download of guid has ended; true when a click waits for it.
    function downloadEnded(guid) {
        const waiting = applyWhenDone[guid] === true
        delete downloading[guid]
        delete applyWhenDone[guid]
        return waiting
    }

    function apply(index, mode) {
        const entry = imageModel.get(index)
        console.log("wallpaper exist, setting " + entry.guid + " with mode " + mode)
        deviceInfos.setWallpaper(mode, removeFilePrefix(entry.wallpaperPath))
        imageModel.setProperty(index, "isSelected", true)
        updateSelection(entry.guid)
        moveLater(entry.guid)
    }

    // The end of a download that a click waits for: the picture is applied
    // with the fit chosen now.
    function applyDownloaded(index) {
        const guid = imageModel.get(index).guid
        const picture = pictureAddress(guid)
        imageModel.setProperty(index, "wallpaperPath", picture)
        if (vornWebClient.checkBackgroundPictureExist(guid)) {
            const mode = wallpaperDropdown.currentIndex
            console.log("wallpaper exist after download, setting" + guid + "with mode " + mode)
            deviceInfos.setWallpaper(mode, removeFilePrefix(picture))
        }
        imageModel.setProperty(index, "isSelected", true)
        moveLater(guid)
    }

    function moveLater(guid) {
        moveTimer.createObject(imagesGrid, { guid: guid })
    }

    function moveToFront(guid) {
        const index = indexOf(guid)
        if (index < 0)
            return
        imageModel.setProperty(index, "isSelected", false)
        imageModel.move(index, 0, 1)
        wallpaperScrollView.ScrollBar.vertical.position = 0
    }

    function clicked(index) {
        const entry = imageModel.get(index)
        const mode = wallpaperDropdown.currentIndex
        console.log("click the picture: " + index + " with adaptationMode: " + mode)
        console.log("the picture path: " + entry.wallpaperPath)
        console.log(removeFilePrefix(entry.wallpaperPath))
        if (downloading[entry.guid] === true) {
            console.log("wallpaper downloading, applied when done: " + entry.guid)
            applyWhenDone[entry.guid] = true
            return
        }
        if (entry.isExist && vornWebClient.checkBackgroundPictureExist(entry.guid)) {
            apply(index, mode)
            return
        }
        imageModel.setProperty(index, "isExist", false)
        console.log("wallpaper donot exist, downloading" + entry.guid)
        startDownload(entry.guid, false)
    }

    Component.onCompleted: {
        console.log("User_Background: Custom wallpaper popup completed.")
        vornWebClient.backgroundThumbnailsListRequestThread()
    }

    Connections {
        target: vornWebClient

        function onBackgroundThumbnailsDownloaded(guid, flag) {
            if (!ServiceText.isPlainGuid(guid))
                return
            const values = {
                guid: guid,
                isExist: flag,
                modelData: flag ? pictureAddress(guid) : thumbnailAddress(guid),
                wallpaperPath: flag ? pictureAddress(guid) : ""
            }
            const index = indexOf(guid)
            if (index < 0) {
                values.progress = 0
                values.showProgress = false
                values.isSelected = false
                imageModel.append(values)
            } else {
                imageModel.set(index, values)
            }
            if (!flag && downloading[guid] !== true)
                startDownload(guid, true)
        }
        function onBackgroundPictureDownloadPercent(guid, currentProgress) {
            const index = ServiceText.isPlainGuid(guid) ? indexOf(guid) : -1
            if (index < 0)
                return
            imageModel.set(index, { progress: currentProgress, isExist: false, showProgress: true })
        }
        function onBackgroundPictureAutoDownloadStatus(guid, status) {
            if (!ServiceText.isPlainGuid(guid))
                return
            const waiting = downloadEnded(guid)
            const index = indexOf(guid)
            if (index < 0)
                return
            // A failed download drops its bar too, as a click-started one does.
            imageModel.set(index, { progress: 0, showProgress: false })
            if (!status)
                return
            const picture = pictureAddress(guid)
            imageModel.set(index, { isExist: true, modelData: picture, wallpaperPath: picture })
            if (waiting)
                applyDownloaded(index)
        }
        function onBackgroundPictureDownloadStatus(guid, status) {
            if (!ServiceText.isPlainGuid(guid))
                return
            downloadEnded(guid)
            const index = indexOf(guid)
            if (index < 0)
                return
            imageModel.set(index, { progress: 0, showProgress: false, isExist: status })
            if (status)
                applyDownloaded(index)
        }
        function onClearWallpaperModel() {
            imageModel.clear()
        }
    }

    ListModel { id: imageModel; objectName: "imageModel" }

    Component {
        id: moveTimer

        Timer {
            property string guid

            interval: 2000
            running: true
            onTriggered: {
                wallpaper.moveToFront(guid)
                destroy()
            }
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
            model: imageModel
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
                        onClicked: wallpaper.clicked(cell.index)
                    }
                }
            }
        }
    }
}
