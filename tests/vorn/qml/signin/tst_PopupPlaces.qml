import QtQuick
import QtQuick.Controls
import QtTest

// The sign-in pop-ups place their elements where they are measured: in the
// content area that the style's own padding insets (sign-in, verification
// code), or from the pop-up's own edges (forgotten and new password).
SignInCase {
    id: testCase
    name: "SignInPopupPlaces"

    Popup { id: stylePopup }

    function test_places_data() {
        return [
            { tag: "sign-in title", popup: "loginPopup", item: "titleRec", inContent: true, left: 14, top: 10 },
            { tag: "sign-in cross", popup: "loginPopup", item: "closeImg", inContent: true, right: 16, top: 13 },
            { tag: "sign-in password row", popup: "loginPopup", item: "passwordRec", inContent: true, top: 150 },
            { tag: "forgotten title", popup: "findPasswordPopup", item: "titleRec", left: 21, top: 10 },
            { tag: "forgotten back arrow", popup: "findPasswordPopup", item: "backArrow", left: 4, top: 16 },
            { tag: "forgotten cross", popup: "findPasswordPopup", item: "closeImg", right: 16, top: 13 },
            { tag: "code title", popup: "loginVerficationCodePopup", item: "titleRec", inContent: true, left: 19,
              top: 15 },
            { tag: "code cross", popup: "loginVerficationCodePopup", item: "closeImg", inContent: true, right: 16,
              top: 13 },
            { tag: "code row", popup: "loginVerficationCodePopup", item: "verifyRec", inContent: true, top: 150 },
            { tag: "code resend", popup: "loginVerficationCodePopup", item: "resendVerifyRec", inContent: true,
              top: 230 },
            { tag: "code Continue", popup: "loginVerficationCodePopup", item: "continueRec", inContent: true,
              top: 260 },
            { tag: "new password title", popup: "resetPasswordPopup", item: "titleRec", left: 19, top: 15 },
            { tag: "new password cross", popup: "resetPasswordPopup", item: "closeImg", right: 16, top: 13 },
            { tag: "new password box", popup: "resetPasswordPopup", item: "newPassBox", top: 150 },
        ]
    }

    function test_places(data) {
        const host = createHost()
        const popup = created(host, data.popup)
        popup.open()
        tryCompare(popup, "opened", true)
        const inset = data.inContent ? stylePopup.padding : 0
        compare([popup.leftPadding, popup.topPadding, popup.rightPadding], [inset, inset, inset])
        const place = placeInPopup(popup, fieldOf(popup, data.item))
        compare(place.top, inset + data.top, "top")
        if (data.left !== undefined)
            compare(place.left, inset + data.left, "left")
        if (data.right !== undefined)
            compare(place.right, inset + data.right, "right")
        if (data.left === undefined && data.right === undefined)
            compare(place.left, place.right, "centred")
    }

    // Each pop-up as a user sees it, in English and in Japanese.
    function test_gallery_data() {
        return [
            { tag: "sign-in", popup: "loginPopup" },
            { tag: "forgotten", popup: "findPasswordPopup" },
            { tag: "code", popup: "loginVerficationCodePopup" },
            { tag: "new password", popup: "resetPasswordPopup" },
        ]
    }

    function test_gallery(data) {
        const host = createHost()
        for (const language of ["Japanese", "English"]) {
            bench.useLanguage(language)
            const popup = created(host, data.popup)
            popup.open()
            tryCompare(popup, "opened", true)
            shoot(popup.background, "Places-" + data.popup + "-" + language.toLowerCase())
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}
