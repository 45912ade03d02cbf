import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "CustomWallpaperPopup"

    readonly property string folder: bench.installationFolder + "/function/Image/Wallpaper/"

    Component {
        id: recordComponent
        WallpaperRecord {}
    }

    Component {
        id: galleryComponent
        CustomWallpaperPopup {}
    }

    // The gallery of the test, which goes before its list, as in the
    // main window.
    property var shownGallery: null

    function cleanup() {
        if (shownGallery) {
            shownGallery.destroy()
            shownGallery = null
            wait(0)
        }
    }

    function thumbnail(guid) { return folder + "backgroundThumbnails/" + guid + ".webp" }
    function picture(guid) { return folder + "backgroundPicture/" + guid + ".webp" }

    // The files the web client would have written.
    function saveThumbnail(guid, color) { verify(bench.makePicture(thumbnail(guid), 320, 192, color)) }
    function savePicture(guid, color) { verify(bench.makePicture(picture(guid), 1280, 768, color)) }

    // A thumbnail the web client saved, and the picture when it is on disk.
    function listed(guid, onDisk) {
        saveThumbnail(guid, "#7090B0")
        if (onDisk)
            savePicture(guid, "#B09070")
        vornWebClient.backgroundThumbnailsDownloaded(guid, onDisk)
    }

    // The list of the start, which the gallery shows once it is made.
    function record() {
        return createTemporaryObject(recordComponent, testCase)
    }

    function gallery(list) {
        const popup = galleryComponent.createObject(testCase, { record: list || record() })
        shownGallery = popup
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function entries(popup) {
        const model = findChild(popup.contentItem, "imagesGrid").model
        const list = []
        for (let i = 0; i < model.count; ++i)
            list.push(model.get(i))
        return list
    }

    function guids(popup) {
        return entries(popup).map(entry => entry.guid)
    }

    function tile(popup, guid) {
        const grid = findChild(popup.contentItem, "imagesGrid")
        grid.forceLayout()
        const item = findChild(grid, "tile-" + guid)
        verify(item !== null, "tile " + guid)
        return item
    }

    function clickTile(popup, guid) {
        mouseClick(findChild(tile(popup, guid), "picture"))
    }

    function test_creation_asks_for_the_list_once() {
        const popup = gallery()
        compare(bench.calls("vornWebClient."), ["vornWebClient.backgroundThumbnailsListRequestThread"])
        compare(popup.width, 560)
        compare(popup.height, 560)
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(popup.opened, "neither Escape nor a click outside closes it")
        mouseClick(findChild(popup.contentItem, "closeButton"))
        tryCompare(popup, "visible", false)
    }

    function test_entry_life_cycle_of_an_automatic_download() {
        const popup = gallery()
        saveThumbnail("g1", "#3080C0")
        listed("g1", false)
        compare(bench.args("vornWebClient.backgroundPictureAutoDownloadThread"), ["g1"])
        let entry = entries(popup)[0]
        compare(entry.isExist, false)
        compare(entry.wallpaperPath, "")
        compare(entry.modelData, "file://" + thumbnail("g1"))
        tryCompare(findChild(tile(popup, "g1"), "picture"), "status", Image.Ready)

        vornWebClient.backgroundPictureDownloadPercent("g1", 50)
        const bar = findChild(tile(popup, "g1"), "progressBar")
        verify(bar.visible)
        compare(bar.width, 120)
        compare(bar.height, 72)

        savePicture("g1", "#C08030")
        vornWebClient.backgroundPictureAutoDownloadStatus("g1", true)
        entry = entries(popup)[0]
        compare(entry.isExist, true)
        compare(entry.showProgress, false)
        compare(entry.modelData, "file://" + picture("g1"))
        compare(entry.wallpaperPath, "file://" + picture("g1"))
        compare(bench.count("deviceInfos.setWallpaper"), 0, "nothing is applied")
    }

    function test_three_thumbnails_start_three_downloads_and_a_picture_on_disk_none() {
        const popup = gallery()
        for (const guid of ["a", "b", "c"])
            listed(guid, false)
        listed("d", true)
        compare(bench.count("vornWebClient.backgroundPictureAutoDownloadThread"), 3)
        compare(guids(popup), ["a", "b", "c", "d"])
        compare(entries(popup)[3].modelData, "file://" + picture("d"))
        vornWebClient.backgroundPictureDownloadPercent("b", 30)
        verify(!findChild(tile(popup, "a"), "progressBar").visible)
        verify(findChild(tile(popup, "b"), "progressBar").visible)
    }

    function test_click_on_a_picture_on_disk_applies_it_and_moves_it_to_the_front() {
        const popup = gallery()
        for (const guid of ["a", "b", "c"]) {
            savePicture(guid, "#808080")
            listed(guid, true)
        }
        bench.answer("vornWebClient.checkBackgroundPictureExist", true)
        findChild(popup.contentItem, "wallpaperDropdown").currentIndex = 3
        clickTile(popup, "c")
        compare(bench.args("deviceInfos.setWallpaper"), [3, picture("c")])
        verify(findChild(tile(popup, "c"), "selectionBorder").visible)
        shoot(popup.contentItem, "CustomWallpaperPopup-applied", 12)
        tryVerify(() => guids(popup)[0] === "c", 5000, "moved to the front after 2 s")
        compare(guids(popup), ["c", "a", "b"])
        compare(entries(popup)[0].isSelected, false)
    }

    function test_click_on_a_missing_picture_downloads_it_and_applies_the_fit_chosen_at_its_end() {
        const popup = gallery()
        listed("a", true)
        listed("m", true)
        // The file went from disk: the click finds it missing.
        bench.answer("vornWebClient.checkBackgroundPictureExist", false)
        clickTile(popup, "m")
        compare(bench.args("vornWebClient.backgroundPictureDownloadThread"), ["m"])
        compare(entries(popup)[1].isExist, false)
        findChild(popup.contentItem, "wallpaperDropdown").currentIndex = 5
        bench.answer("vornWebClient.checkBackgroundPictureExist", true)
        vornWebClient.backgroundPictureDownloadStatus("m", true)
        compare(bench.args("deviceInfos.setWallpaper"), [5, picture("m")])
        tryVerify(() => guids(popup)[0] === "m", 5000)
    }

    function test_failed_click_download_then_a_new_one() {
        const popup = gallery()
        listed("a", true)
        clickTile(popup, "a")
        vornWebClient.backgroundPictureDownloadPercent("a", 40)
        vornWebClient.backgroundPictureDownloadStatus("a", false)
        const entry = entries(popup)[0]
        compare(entry.showProgress, false)
        compare(entry.isExist, false)
        compare(entry.modelData, "file://" + picture("a"))
        compare(bench.count("deviceInfos.setWallpaper"), 0)
        clickTile(popup, "a")
        compare(bench.count("vornWebClient.backgroundPictureDownloadThread"), 2)
    }

    function test_click_during_an_automatic_download_waits_for_it() {
        const popup = gallery()
        listed("w", false)
        vornWebClient.backgroundPictureDownloadPercent("w", 20)
        clickTile(popup, "w")
        clickTile(popup, "w")
        compare(bench.count("vornWebClient.backgroundPictureDownloadThread"), 0, "no second download of the file")
        compare(bench.count("vornWebClient.backgroundPictureAutoDownloadThread"), 1)
        bench.answer("vornWebClient.checkBackgroundPictureExist", true)
        savePicture("w", "#A0A0A0")
        vornWebClient.backgroundPictureAutoDownloadStatus("w", true)
        compare(bench.args("deviceInfos.setWallpaper"), [0, picture("w")])
        compare(bench.count("deviceInfos.setWallpaper"), 1)
    }

    function test_failed_automatic_download_drops_its_bar_and_a_click_downloads() {
        const popup = gallery()
        listed("f", false)
        vornWebClient.backgroundPictureDownloadPercent("f", 60)
        vornWebClient.backgroundPictureAutoDownloadStatus("f", false)
        compare(entries(popup)[0].showProgress, false)
        clickTile(popup, "f")
        compare(bench.count("vornWebClient.backgroundPictureDownloadThread"), 1)
        compare(bench.count("deviceInfos.setWallpaper"), 0)
    }

    function test_a_guid_seen_again_updates_its_entry() {
        const popup = gallery()
        listed("a", false)
        listed("b", true)
        listed("a", false)
        compare(guids(popup), ["a", "b"])
        compare(bench.count("vornWebClient.backgroundPictureAutoDownloadThread"), 1, "its download runs already")
        listed("a", true)
        compare(guids(popup), ["a", "b"])
        compare(entries(popup)[0].isExist, true)
    }

    function test_guids_that_are_no_plain_token_are_ignored_data() {
        return [
            { tag: "empty", guid: "" },
            { tag: "folder", guid: "../../evil" },
            { tag: "slash", guid: "a/b" },
            { tag: "backslash", guid: "a\\b" },
            { tag: "control", guid: "a\nb" },
        ]
    }

    function test_guids_that_are_no_plain_token_are_ignored(data) {
        const popup = gallery()
        vornWebClient.backgroundThumbnailsDownloaded(data.guid, false)
        vornWebClient.backgroundPictureDownloadStatus(data.guid, true)
        compare(guids(popup), [])
        compare(bench.calls("vornWebClient."), ["vornWebClient.backgroundThumbnailsListRequestThread"])
    }

    function test_refresh_empties_the_gallery_and_refills_it() {
        const popup = gallery()
        listed("a", true)
        listed("b", true)
        popup.close()
        vornWebClient.clearWallpaperModel()
        compare(guids(popup), [])
        listed("b", true)
        popup.open()
        compare(guids(popup), ["b"])
    }

    // The list works before the gallery is made: a gallery made later shows
    // what came, applies a picture whose download a click waits for with
    // the fit chosen at its end, and shows its top when the tile moves there.
    function test_gallery_made_after_the_list() {
        const list = record()
        compare(bench.calls("vornWebClient."), ["vornWebClient.backgroundThumbnailsListRequestThread"])
        for (const guid of ["a", "b", "c", "d", "e"])
            listed(guid, true)
        listed("w", false)
        vornWebClient.backgroundPictureDownloadPercent("w", 25)
        const popup = gallery(list)
        compare(guids(popup), ["a", "b", "c", "d", "e", "w"])
        verify(findChild(tile(popup, "w"), "progressBar").visible)
        const scroll = findChild(popup.contentItem, "wallpaperScrollView").ScrollBar.vertical
        scroll.position = 1 - scroll.size
        clickTile(popup, "w")
        findChild(popup.contentItem, "wallpaperDropdown").currentIndex = 4
        bench.answer("vornWebClient.checkBackgroundPictureExist", true)
        savePicture("w", "#A0A0A0")
        vornWebClient.backgroundPictureAutoDownloadStatus("w", true)
        compare(bench.args("deviceInfos.setWallpaper"), [4, picture("w")])
        verify(findChild(tile(popup, "w"), "selectionBorder").visible)
        tryVerify(() => guids(popup)[0] === "w", 5000, "moved to the front after 2 s")
        compare(scroll.position, 0, "the gallery shows its top")
        compare(bench.count("vornWebClient.backgroundPictureAutoDownloadThread"), 1)
    }

    function test_gallery_picture_data() {
        return [{ tag: "English", language: "Armenian" }, { tag: "Chinese", language: "Chinese" }]
    }

    function test_gallery_picture(data) {
        bench.useLanguage(data.language)
        const popup = gallery()
        const colours = ["#5B8DB8", "#C9A66B", "#6BA37A", "#B86B8D", "#7A7AB8"]
        for (let i = 0; i < colours.length; ++i) {
            const guid = "w" + i
            saveThumbnail(guid, colours[i])
            if (i < 3)
                savePicture(guid, colours[i])
            vornWebClient.backgroundThumbnailsDownloaded(guid, i < 3)
        }
        vornWebClient.backgroundPictureDownloadPercent("w3", 45)
        shoot(popup.contentItem, "CustomWallpaperPopup-" + data.tag, 12)
    }
}
