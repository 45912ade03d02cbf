import QtQuick
import QtTest

// The test case of the user-interface bench: every warning fails the test
// function that caused it, the stand-ins start fresh for each function, and
// no secret that the test registered may reach the log. Test files put their
// own preparation into prepare() and their tidying into finish(): init and
// cleanup are the bench's.
TestCase {
    id: benchCase

    // Stand-ins for what the root window and the main window share with the
    // documents they create, for documents tested on their own.
    property bool userOpened: false
    property int isConnect: 1
    property string currentLang: ""
    // The root window's: the start configuration file of the device pages
    // (empty until the main window names it), the recommendation circles by
    // product model with its placeholder entry, and their unused count.
    property string dataPath: ""
    property var objMap: ({ "0": 0 })
    property int recommandNum: 0

    width: 1100
    height: 700
    // A test case hides itself; the bench's holds the items under test.
    visible: true
    when: windowShown

    function prepare() {}
    function finish() {}

    function init() {
        // Any warning but the platform plug-in's notes on what it cannot do
        // with windows (offscreen: raise, size hints).
        failOnWarning(/^(?!This plugin does not support )/)
        bench.reset()
        userOpened = false
        isConnect = 1
        currentLang = LANG
        dataPath = ""
        objMap = { "0": 0 }
        recommandNum = 0
        prepare()
    }

    function cleanup() {
        finish()
        compare(bench.leaks(), [], "a secret reached the log")
    }

    // A part made at its first need (under a loader that offers need()):
    // every such part under root is made first, as its first opening would,
    // then the part is found by its name.
    function created(root, name) {
        needAll(root)
        return findChild(root, name)
    }

    // Whether a pop-up that may not be made yet is open.
    function isOpen(popup) {
        return popup !== null && popup.opened
    }

    function needAll(item) {
        if (item instanceof Loader && typeof item.need === "function")
            item.need()
        const children = item.children || []
        for (let i = 0; i < children.length; ++i)
            needAll(children[i])
    }

    // An entry of a drop-down's open list, once the list has made it: a
    // loaded machine makes the entries a little after the list opens.
    function listEntry(dropdown, index) {
        tryCompare(dropdown.popup, "opened", true)
        const list = dropdown.popup.contentItem
        tryVerify(() => list.itemAtIndex(index) !== null, 5000, "entry " + index + " of the open list")
        return list.itemAtIndex(index)
    }

    // Where an item of a pop-up sits, in pixels from the pop-up's outer
    // edges (those of its background).
    function placeInPopup(popup, item) {
        const corner = item.mapToItem(popup.background, 0, 0)
        return { left: corner.x, top: corner.y, right: popup.width - corner.x - item.width }
    }

    // The gallery's picture of a window or item, once its animations have
    // run; nothing outside the gallery run.
    function shoot(target, name, margin) {
        if (!bench.galleryMode)
            return
        wait(400)
        verify(bench.grab(target, name, margin === undefined ? 12 : margin) !== "", "grab " + name)
    }
}
