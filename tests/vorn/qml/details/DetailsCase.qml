import QtQuick
import QtTest
import "../register"

// A bench case over the account details, opened on the signed-in account,
// with the steps the tests share.
RegisterCase {
    id: detailsCase

    property var popup: null

    function ready() {
        popup = host.detailPop
        openPopup(popup)
    }

    function part(name) {
        return find(popup.contentItem, name)
    }

    function exitButton() {
        return part("exitRec")
    }

    function clickExit() {
        mouseClick(exitButton())
    }

    function nameField() {
        return part("inputUsernameText")
    }

    function edit() {
        mouseClick(part("editTextRec"))
        verify(popup.editMode)
    }

    function back() {
        mouseClick(part("backRec"))
    }

    function closePopup() {
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // A text field emptied and typed into by hand.
    function retype(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        typeInto(field, text)
    }

    hostComponent: Component {
        DetailsHost {}
    }
}
