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

    // The serial of a number check (`call` of the web client, with the code,
    // the number and the serial) that asked about this number: the latest
    // one, or the nth of them.
    function checkOf(call, number, nth) {
        const serials = []
        for (let i = 0; i < bench.count(call); ++i) {
            const args = bench.args(call, i)
            if (args[1] === number)
                serials.push(args[2])
        }
        return serials[nth === undefined ? serials.length - 1 : nth]
    }

    function errorOf(line) {
        return line.visible ? find(line, "errorText").text : ""
    }

    property Component hostComponent: Component {
        RegisterHost {}
    }
}
