import QtQuick
import QtTest
import "../mainwin"

// The sign-in tests' case: the main window with its pop-ups, and the steps
// a user takes in them.
MainWindowCase {
    // The keyring takes what is saved unless a test says otherwise.
    function prepareHost() {
        bench.answer("CredentialManager.saveCredentials", true)
    }

    function popup(host, name) {
        return created(host, name)
    }

    function openLogin(host, method) {
        const login = popup(host, "loginPopup")
        login.open()
        login.loginMethod = method || 1
        tryCompare(login, "opened", true)
        return login
    }

    // Types into a field as the keyboard does.
    function typeInto(field, text) {
        mouseClick(field)
        for (const character of text)
            keyClick(character)
    }

    function fieldOf(popupItem, name) {
        return findChild(popupItem.contentItem, name)
    }

    function clickButton(popupItem, name) {
        mouseClick(fieldOf(popupItem, name))
    }

    // The message of an error line, "" while it is hidden.
    function errorShown(popupItem, lineName) {
        const line = fieldOf(popupItem, lineName)
        return line.visible ? line.text : ""
    }
}
