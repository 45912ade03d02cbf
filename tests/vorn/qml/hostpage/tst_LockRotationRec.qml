import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/component"

BenchCase {
    id: testCase
    name: "LockRotationRec"

    Component {
        id: cardComponent
        LockRotationRec { x: 20; y: 20 }
    }

    function parts(card) {
        const box = card.children[0]
        return { box: box, title: box.children[1], button: box.children[2] }
    }

    function test_button_width_follows_the_start_language_data() {
        return [ { tag: "en", width: 120, language: "English" }, { tag: "zh", width: 90, language: "Chinese" } ]
    }

    function test_button_width_follows_the_start_language(data) {
        bench.publish("BTNWIDTH", data.width)
        bench.useLanguage(data.language)
        const card = createTemporaryObject(cardComponent, testCase)
        const p = parts(card)
        compare([card.width, card.height], [436, 70])
        compare(p.button.width, data.width)
        compare(p.button.x + p.button.width, 436 - 30)
        compare(p.button.y, 18)
        compare([p.title.x, p.title.width], [60, 436 - 60 - 121])
        shoot(card, "LockRotationRec-" + data.tag)
        bench.useLanguage(data.language === "English" ? "Chinese" : "English")
        compare(p.button.width, data.width, "a later language keeps the width")
    }

    function test_clicks() {
        const card = createTemporaryObject(cardComponent, testCase)
        const p = parts(card)
        userOpened = true
        mouseClick(p.title, 5, 10)
        compare(userOpened, false)
        compare(bench.calls(), [])
        userOpened = true
        mouseClick(p.button)
        mouseClick(p.button)
        compare(userOpened, false)
        compare(bench.calls("deviceInfos."), ["deviceInfos.openRotationLockSettings", "deviceInfos.openRotationLockSettings"])
        userOpened = true
        mouseClick(p.box, 29, 35)
        mouseClick(p.box, 30, 60)
        compare(bench.count("deviceInfos.openRotationLockSettings"), 2, "the rest of the card does nothing")
        compare(userOpened, true, "the picture and the rest of the card leave userOpened")
        mouseClick(p.button, 5, 16)
        compare(bench.count("deviceInfos.openRotationLockSettings"), 3, "the button lies above the title's end")
        mouseMove(p.button, 30, 16)
        tryCompare(p.button.background, "color", "#eef2f4")
    }
}
