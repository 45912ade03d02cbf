import QtQuick
import QtTest
import "qrc:/VornBench"

// A bench case over the account pop-ups in their host, with the lookups the
// tests share.
BenchCase {
    id: registerCase

    property var host: null

    // The test file's own preparation, with the host made.
    function ready() {}

    function prepare() {
        host = createTemporaryObject(hostComponent, registerCase)
        ready()
    }

    function find(root, name) {
        const found = findChild(root, name)
        verify(found !== null, "no " + name)
        return found
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        for (const character of text)
            keyClick(character)
    }

    function openPopup(popup) {
        popup.open()
        tryCompare(popup, "opened", true)
    }

    function errorOf(line) {
        return line.visible ? find(line, "errorText").text : ""
    }

    property Component hostComponent: Component {
        RegisterHost {}
    }
}
