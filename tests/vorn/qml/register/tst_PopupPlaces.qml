import QtQuick
import QtQuick.Controls
import QtTest

// The sign-in choice and the registration steps place their elements in the
// content area that the style's own padding insets from the pop-up's edges.
RegisterCase {
    id: testCase
    name: "PopupPlaces"

    Popup { id: stylePopup }

    function test_places_data() {
        return [
            { tag: "choice title", popup: "loginChoosePopup", item: "titleRec", left: 14, top: 10 },
            { tag: "choice cross", popup: "loginChoosePopup", item: "closeImg", right: 16, top: 13 },
            { tag: "step 1 title", popup: "registerPopup", item: "titleRec", left: 15, top: 10 },
            { tag: "step 1 cross", popup: "registerPopup", item: "closeImg", right: 16, top: 13 },
            { tag: "step 1 user name", popup: "registerPopup", item: "usernameRec", top: 160 },
            { tag: "step 1 button", popup: "registerPopup", item: "registerRec", top: 307 },
            { tag: "step 2 title", popup: "registerVerficationCodePopup", item: "titleRec", left: 15, top: 10 },
            { tag: "step 2 code row", popup: "registerVerficationCodePopup", item: "verifyRec", top: 210 },
            { tag: "step 2 Continue", popup: "registerVerficationCodePopup", item: "sendRec", top: 308 },
            { tag: "step 3 title", popup: "setPasswrdPpup", item: "titleRec", left: 15, top: 10 },
            { tag: "step 3 cross", popup: "setPasswrdPpup", item: "closeImg", right: 16, top: 13 },
        ]
    }

    function test_places(data) {
        const popup = host[data.popup]
        openPopup(popup)
        const inset = stylePopup.padding
        compare([popup.leftPadding, popup.topPadding, popup.rightPadding], [inset, inset, inset])
        const place = placeInPopup(popup, find(popup.contentItem, data.item))
        compare(place.top, inset + data.top, "top")
        if (data.left !== undefined)
            compare(place.left, inset + data.left, "left")
        if (data.right !== undefined)
            compare(place.right, inset + data.right, "right")
        if (data.left === undefined && data.right === undefined)
            compare(place.left, place.right, "centred")
    }

    // Each pop-up as a user sees it, in Japanese and in English.
    function test_gallery_data() {
        return [
            { tag: "choice", popup: "loginChoosePopup" },
            { tag: "step 1", popup: "registerPopup" },
            { tag: "step 2", popup: "registerVerficationCodePopup" },
            { tag: "step 3", popup: "setPasswrdPpup" },
        ]
    }

    function test_gallery(data) {
        for (const language of ["Japanese", "English"]) {
            bench.useLanguage(language)
            const popup = host[data.popup]
            openPopup(popup)
            shoot(popup.background, "Places-" + data.popup + "-" + language.toLowerCase())
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}
