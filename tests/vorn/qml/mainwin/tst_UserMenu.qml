import QtQuick
import QtTest

MainWindowCase {
    id: testCase
    name: "UserMenu"

    function signIn(main, name, email) {
        main.loginUserName = name
        main.loginEmail = email
        main.userLoginSuccess = true
    }

    function openMenu(host) {
        mouseClick(part(host, "accountPicture"))
        const menu = part(host, "userLoginPop")
        tryCompare(menu, "opened", true)
        return menu
    }

    function test_abbreviate_email_data() {
        return [
            { tag: "18 characters", text: "abcdefghijklmnopqr", shown: "abcdefghijklmnopqr" },
            { tag: "19 characters", text: "abcdefghijklmnopqrs", shown: "abcdefghijklmnopqr..." },
            { tag: "empty", text: "", shown: "" },
        ]
    }

    function test_abbreviate_email(data) {
        const host = createHost()
        compare(host.main.abbreviateEmail(data.text), data.shown)
    }

    function test_signed_out_and_signed_in_pictures() {
        const host = createHost()
        const picture = part(host, "accountPicture")
        compare([picture.width, picture.height], [36, 36])
        verify(part(picture, "outline").visible)
        compare(String(part(picture, "outline").source), "../Resources/user.svg")
        compare(part(picture, "outline").status, Image.Ready)
        signIn(host.main, "lena", "lena@example.org")
        verify(!part(picture, "outline").visible)
        compare(part(picture, "initial").text, "L")
        compare(picture.color, "#1e95d4")
        host.main.loginAccountImgPath = Qt.resolvedUrl("../../../../vorn/qml/Resources/icom.png")
        host.main.loginAccountImgFlag = true
        verify(part(picture, "photo").visible)
        verify(!part(picture, "initial").visible)
    }

    function test_picture_toggles_the_menu_and_reads_auto_start() {
        const host = createHost()
        bench.answer("appAutoRun.getAutoRunState", true)
        const menu = openMenu(host)
        verify(host.userOpened)
        verify(part(host, "autoRunSwitch").selected)
        compare(host.accountImg, "../Resources/accountCircle.svg")
        mouseClick(part(host, "accountPicture"))
        tryCompare(menu, "visible", false)
        verify(!host.userOpened)
        bench.answer("appAutoRun.getAutoRunState", false)
        openMenu(host)
        verify(!part(host, "autoRunSwitch").selected, "the state is read again at each opening")
        host.closeUserPop()
        tryCompare(menu, "visible", false)
    }

    // The menu's frame and rows as the menu's design gives them.
    function test_menu_look() {
        bench.useLanguage("Korean")
        const host = createHost()
        const menu = openMenu(host)
        const picture = part(host, "accountPicture")
        compare([menu.width, menu.height], [256, 460])
        compare([menu.background.color, menu.background.radius], [Qt.color("#FFFFFF"), 10])
        const shadow = findChild(menu.background.parent, "menuShadow")
        verify(shadow !== null, "the shadow")
        compare([shadow.color, shadow.radius, shadow.horizontalOffset, shadow.verticalOffset],
                [Qt.color("#80000000"), 8, 1, 1])
        const place = menu.background.mapToItem(picture, 0, 0)
        compare([place.x + menu.width, place.y], [picture.width, picture.height + 5],
                "5 below the picture, right-aligned with it")
        const rows = part(menu.contentItem, "menuRows")
        compare(rows.mapToItem(menu.background, 0, 0), Qt.point(7, 12))
        compare(rows.spacing, 13)
        compare(rows.children.length, 7)
        const version = part(menu.contentItem, "versionText")
        compare([version.color, version.font.pixelSize, version.font.family], [Qt.color("#7E7E7E"), 12, "Malgun Gothic"])
        compare(version.parent.width - version.x - version.width, 15)
    }

    function test_account_row_data() {
        return [
            { tag: "signed out", signedIn: false, opens: "loginChoosePopup",
              text: "Sign In", email: "" },
            { tag: "signed in, long name", signedIn: true, opens: "detailPop",
              name: "a-user-name-of-19ch", text: "a-user-name-of-19c...", email: "short@x.org" },
        ]
    }

    function test_account_row(data) {
        const host = createHost()
        if (data.signedIn)
            signIn(host.main, data.name, data.email)
        openMenu(host)
        compare(part(host, "accountText").text, data.text)
        compare(part(host, "signOutIcon").visible, data.signedIn)
        mouseClick(part(host, "accountRow"), 200, 10)
        tryCompare(part(host, data.opens), "opened", true)
        tryCompare(part(host, "userLoginPop"), "visible", false)
        verify(!host.userOpened)
    }

    function test_email_tooltip_follows_the_email_length_data() {
        return [
            { tag: "19-character e-mail", email: "abcdefghij@xyz.org1", shown: true },
            { tag: "18-character e-mail", email: "abcdefghij@xyz.org", shown: false },
        ]
    }

    function test_email_tooltip_follows_the_email_length(data) {
        const host = createHost()
        signIn(host.main, "bo", data.email)
        openMenu(host)
        mouseMove(part(host, "accountText"), 5, 5)
        tryCompare(part(host, "emailTip"), "visible", data.shown)
        mouseMove(part(host, "userLoginPop").contentItem, 5, 200)
        tryCompare(part(host, "emailTip"), "visible", false)
    }

    function test_feedback_needs_an_account_data() {
        return [ { tag: "signed out", signedIn: false, opens: "loginChoosePopup" },
                 { tag: "signed in", signedIn: true, opens: "feedbackPopup" } ]
    }

    function test_feedback_needs_an_account(data) {
        const host = createHost()
        if (data.signedIn)
            signIn(host.main, "bo", "bo@x.org")
        openMenu(host)
        mouseClick(part(host, "feedbackRow"))
        tryCompare(part(host, data.opens), "opened", true)
        const other = part(host, data.signedIn ? "loginChoosePopup" : "feedbackPopup")
        verify(!other || !other.opened)
    }

    // The pop-up is made at its first opening and kept: opened again, it
    // holds what it was left with.
    function test_reopened_popup_keeps_what_it_held() {
        const host = createHost()
        signIn(host.main, "bo", "bo@x.org")
        verify(!part(host, "feedbackPopup"), "not made before it is opened")
        const openFeedback = () => {
            openMenu(host)
            mouseClick(part(host, "feedbackRow"))
            const popup = part(host, "feedbackPopup")
            tryCompare(popup, "opened", true)
            return popup
        }
        const popup = openFeedback()
        findChild(popup.contentItem, "inputField").text = "the fan is loud"
        popup.close()
        tryCompare(popup, "visible", false)
        compare(openFeedback(), popup, "the same pop-up")
        compare(findChild(popup.contentItem, "inputField").text, "the fan is loud")
    }

    // The menu is made at its first opening and kept. Its language
    // drop-down's line is written at the start all the same, once, and the
    // drop-down shows the start's language.
    function test_menu_made_at_its_first_opening() {
        bench.publish("LANG", "Japanese")
        const host = createHost()
        verify(!part(host, "menuRows"), "not made with the window")
        compare(bench.logged("UserLoginDropdown load---"), 1, "the line of the start")
        const menu = openMenu(host)
        compare(bench.logged("UserLoginDropdown load---"), 1, "not written again at the first opening")
        compare(part(menu.contentItem, "languageDropdown").currentIndex, 2)
        host.main.closeUserMenu()
        tryCompare(menu, "visible", false)
        compare(openMenu(host), menu, "the same menu")
    }

    // The wallpaper gallery is made at its first opening; its list is asked
    // for at the start, and what arrives before the opening shows then.
    function test_wallpaper_gallery_made_at_its_first_opening() {
        const host = createHost()
        verify(!part(host, "wallpaperPopup"), "not made with the window")
        compare(bench.logged("User_Background: Custom wallpaper popup completed."), 1)
        compare(bench.count("vornWebClient.backgroundThumbnailsListRequestThread"), 1)
        const folder = installationFolder() + "/function/Image/Wallpaper/"
        verify(bench.makePicture(folder + "backgroundThumbnails/w1.webp", 320, 192, "#5B8DB8"))
        vornWebClient.backgroundThumbnailsDownloaded("w1", false)
        vornWebClient.backgroundPictureDownloadPercent("w1", 50)
        compare(bench.args("vornWebClient.backgroundPictureAutoDownloadThread"), ["w1"])
        verify(!part(host, "wallpaperPopup"), "arrivals make no gallery")

        openMenu(host)
        mouseClick(part(host, "wallpaperRow"))
        const gallery = part(host, "wallpaperPopup")
        tryCompare(gallery, "opened", true)
        const grid = findChild(gallery.contentItem, "imagesGrid")
        grid.forceLayout()
        const tile = findChild(grid, "tile-w1")
        verify(tile, "the thumbnail that came before")
        compare(findChild(tile, "progressBar").width, 120, "with its download's progress")
        compare(bench.logged("User_Background: Custom wallpaper popup completed."), 1, "not written again")
        compare(bench.count("vornWebClient.backgroundThumbnailsListRequestThread"), 1, "nor asked again")
        gallery.close()
        tryCompare(gallery, "visible", false)
        openMenu(host)
        mouseClick(part(host, "wallpaperRow"))
        tryCompare(gallery, "opened", true)
        compare(part(host, "wallpaperPopup"), gallery, "the same gallery")
        gallery.close()
    }

    function test_wallpaper_and_quit_rows() {
        const host = createHost()
        openMenu(host)
        mouseClick(part(host, "wallpaperRow"))
        tryCompare(part(host, "wallpaperPopup"), "opened", true)
        part(host, "wallpaperPopup").close()
        openMenu(host)
        mouseClick(part(host, "quitRow"))
        compare(host.heard, ["allowClose:true", "close"])
        compare(bench.calls("trayIconController."), ["trayIconController.exitApp"])
    }

    function test_auto_start_switch() {
        const host = createHost()
        openMenu(host)
        const toggle = part(host, "autoRunSwitch")
        mouseClick(toggle)
        mouseClick(toggle)
        compare(bench.calls("appAutoRun.setMyAppAutoRun"), ["appAutoRun.setMyAppAutoRun", "appAutoRun.setMyAppAutoRun"])
        compare([bench.args("appAutoRun.setMyAppAutoRun", 0)[0], bench.args("appAutoRun.setMyAppAutoRun", 1)[0]], [1, 2])
        verify(part(host, "userLoginPop").opened, "the switch leaves the menu open")
    }

    function test_sign_out_data() {
        return [ { tag: "remembered", stored: true, deleted: 1 },
                 { tag: "nothing stored", stored: false, deleted: 0 } ]
    }

    function test_sign_out(data) {
        bench.answer("CredentialManager.credentialExists", data.stored)
        const host = createHost()
        signIn(host.main, "bo", "bo@x.org")
        openMenu(host)
        mouseClick(part(host, "signOutIcon"))
        const confirm = part(host, "userExitLoginPopup")
        tryCompare(confirm, "opened", true)
        verify(part(host, "userLoginPop").opened, "the sign-out icon leaves the menu open")
        shoot(host, "UserMenu-sign-out-english", 0)
        confirm.abrodDownLoad()
        tryCompare(confirm, "visible", false)
        tryCompare(part(host, "userLoginPop"), "visible", false)
        verify(!host.main.userLoginSuccess)
        verify(!host.userOpened)
        compare(host.main.loginUserName, "bo", "the other values stay")
        compare(bench.count("CredentialManager.deleteCredentials"), data.deleted)
        if (data.deleted)
            compare(bench.args("CredentialManager.deleteCredentials"), ["VornCredentials"])
        verify(part(part(host, "accountPicture"), "outline").visible)
        compare(part(host, "accountText").text, "Sign In")
    }

    function test_sign_out_cancelled() {
        const host = createHost()
        signIn(host.main, "bo", "bo@x.org")
        const confirm = created(host, "userExitLoginPopup")
        // The sign-in pop-up looks for a stored sign-in when it is created.
        const looked = bench.count("CredentialManager.credentialExists")
        confirm.open()
        confirm.closePopup()
        tryCompare(confirm, "visible", false)
        verify(host.main.userLoginSuccess)
        compare(bench.count("CredentialManager.credentialExists"), looked)
    }

    function test_gallery_menu_data() {
        return [ { tag: "signed-out", signedIn: false }, { tag: "signed-in", signedIn: true } ]
    }

    function test_gallery_menu(data) {
        const host = createHost()
        if (data.signedIn)
            signIn(host.main, "lena.long.user.name", "lena.long.user.name@example.org")
        openMenu(host)
        shoot(host, "UserMenu-" + data.tag + "-english", 0)
        bench.useLanguage("Chinese")
        shoot(host, "UserMenu-" + data.tag + "-chinese", 0)
        const pass = created(host, "updatePassPopup")
        if (data.signedIn) {
            pass.open()
            shoot(host, "UserMenu-password-changed-chinese", 0)
            pass.close()
        }
    }
}
