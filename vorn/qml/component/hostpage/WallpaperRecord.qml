import QtQml
import QtQml.Models
import "filePaths.js" as FilePaths
import "serviceText.js" as ServiceText

// The wallpaper gallery's list, from the start whether or not the gallery has
// been opened: it asks for the wallpapers, adds an entry as each thumbnail
// arrives and downloads the full pictures in the background. Each guid has
// one entry and at most one download: a click while its picture downloads
// waits for that download and applies the picture when it ends. The applied
// entry moves to the front two seconds later.
QtObject {
    id: record

    // The fit chosen in the gallery, for a picture applied when its download ends.
    property int fitMode: 0
    // Guids whose picture is being downloaded, and those of them that a
    // click asked to apply once the download ends.
    property var downloading: ({})
    property var applyWhenDone: ({})
    readonly property ListModel entries: ListModel { objectName: "imageModel" }

    // An applied entry has moved to the front: the gallery shows its top.
    signal movedToFront()

    function removeFilePrefix(url) {
        const path = FilePaths.toLocalPath(url)
        return path !== "" ? path : url
    }

    function updateSelection(selectedGuid) {
        for (let i = 0; i < entries.count; ++i) {
            if (entries.get(i).guid !== selectedGuid)
                entries.setProperty(i, "isSelected", false)
        }
    }

    function thumbnailAddress(guid) {
        return FilePaths.toUrl(fileSourcePath + "/function/Image/Wallpaper/backgroundThumbnails/" + guid + ".webp")
    }

    function pictureAddress(guid) {
        return FilePaths.toUrl(fileSourcePath + "/function/Image/Wallpaper/backgroundPicture/" + guid + ".webp")
    }

    function indexOf(guid) {
        for (let i = 0; i < entries.count; ++i) {
            if (entries.get(i).guid === guid)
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
        const entry = entries.get(index)
        console.log("wallpaper exist, setting " + entry.guid + " with mode " + mode)
        deviceInfos.setWallpaper(mode, removeFilePrefix(entry.wallpaperPath))
        entries.setProperty(index, "isSelected", true)
        updateSelection(entry.guid)
        moveLater(entry.guid)
    }

    // The end of a download that a click waits for: the picture is applied
    // with the fit chosen now.
    function applyDownloaded(index) {
        const guid = entries.get(index).guid
        const picture = pictureAddress(guid)
        entries.setProperty(index, "wallpaperPath", picture)
        if (vornWebClient.checkBackgroundPictureExist(guid)) {
            console.log("wallpaper exist after download, setting" + guid + "with mode " + fitMode)
            deviceInfos.setWallpaper(fitMode, removeFilePrefix(picture))
        }
        entries.setProperty(index, "isSelected", true)
        moveLater(guid)
    }

    function moveLater(guid) {
        moveTimer.createObject(record, { guid: guid })
    }

    function moveToFront(guid) {
        const index = indexOf(guid)
        if (index < 0)
            return
        entries.setProperty(index, "isSelected", false)
        entries.move(index, 0, 1)
        movedToFront()
    }

    // A click on the tile at index, with the fit chosen at that moment.
    function click(index, mode) {
        const entry = entries.get(index)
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
        entries.setProperty(index, "isExist", false)
        console.log("wallpaper donot exist, downloading" + entry.guid)
        startDownload(entry.guid, false)
    }

    Component.onCompleted: {
        console.log("User_Background: Custom wallpaper popup completed.")
        vornWebClient.backgroundThumbnailsListRequestThread()
    }

    property Connections webAnswers: Connections {
        target: vornWebClient

        function onBackgroundThumbnailsDownloaded(guid, flag) {
            if (!ServiceText.isPlainGuid(guid))
                return
            const values = {
                guid: guid,
                isExist: flag,
                modelData: flag ? record.pictureAddress(guid) : record.thumbnailAddress(guid),
                wallpaperPath: flag ? record.pictureAddress(guid) : ""
            }
            const index = record.indexOf(guid)
            if (index < 0) {
                values.progress = 0
                values.showProgress = false
                values.isSelected = false
                record.entries.append(values)
            } else {
                record.entries.set(index, values)
            }
            if (!flag && record.downloading[guid] !== true)
                record.startDownload(guid, true)
        }
        function onBackgroundPictureDownloadPercent(guid, currentProgress) {
            const index = ServiceText.isPlainGuid(guid) ? record.indexOf(guid) : -1
            if (index < 0)
                return
            record.entries.set(index, { progress: currentProgress, isExist: false, showProgress: true })
        }
        function onBackgroundPictureAutoDownloadStatus(guid, status) {
            if (!ServiceText.isPlainGuid(guid))
                return
            const waiting = record.downloadEnded(guid)
            const index = record.indexOf(guid)
            if (index < 0)
                return
            // A failed download drops its bar too, as a click-started one does.
            record.entries.set(index, { progress: 0, showProgress: false })
            if (!status)
                return
            const picture = record.pictureAddress(guid)
            record.entries.set(index, { isExist: true, modelData: picture, wallpaperPath: picture })
            if (waiting)
                record.applyDownloaded(index)
        }
        function onBackgroundPictureDownloadStatus(guid, status) {
            if (!ServiceText.isPlainGuid(guid))
                return
            record.downloadEnded(guid)
            const index = record.indexOf(guid)
            if (index < 0)
                return
            record.entries.set(index, { progress: 0, showProgress: false, isExist: status })
            if (status)
                record.applyDownloaded(index)
        }
        function onClearWallpaperModel() {
            record.entries.clear()
        }
    }

    property Component moveTimer: Component {
        Timer {
            property string guid

            interval: 2000
            running: true
            onTriggered: {
                record.moveToFront(guid)
                destroy()
            }
        }
    }
}
