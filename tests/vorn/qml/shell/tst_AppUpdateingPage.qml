import QtQuick
import QtTest
import "qrc:/VornBench"
import "qrc:/Vorn/page"

BenchCase {
    id: testCase
    name: "AppUpdateingPage"

    Component {
        id: pageComponent
        AppUpdateingPage {}
    }

    function barOf(page) {
        return page.children[2].children[0]
    }

    function test_bar_moves_only_while_running() {
        const page = createTemporaryObject(pageComponent, testCase)
        const bar = barOf(page)
        wait(20)
        compare(bar.width, 0)
        page.timerRunning = true
        tryVerify(() => bar.width > 0)
        page.timerRunning = false
        const stopped = bar.width
        wait(20)
        compare(bar.width, stopped, "the bar keeps its width when the timer stops")
        shoot(page, "AppUpdateingPage", 0)
        bench.useLanguage("Japanese")
        shoot(page, "AppUpdateingPage-japanese", 0)
    }

    // One cycle as the bar takes it, each width it is given: up 1 px at a
    // time to 790, then from 790 straight back to 0.
    function test_bar_wraps_after_790_px() {
        const page = createTemporaryObject(pageComponent, testCase)
        const bar = barOf(page)
        compare(page.children[2].width, 804)
        bar.width = 785
        const widths = []
        const record = () => widths.push(bar.width)
        bar.widthChanged.connect(record)
        page.timerRunning = true
        tryVerify(() => widths.indexOf(0) >= 0)
        page.timerRunning = false
        bar.widthChanged.disconnect(record)
        compare(widths.slice(0, widths.indexOf(0) + 1), [786, 787, 788, 789, 790, 0])
    }

    function test_language_switch_changes_the_text() {
        const page = createTemporaryObject(pageComponent, testCase)
        compare(page.children[1].text, "Upgrading, please do not close this window.")
        bench.useLanguage("Chinese")
        compare(page.children[1].text, langSetting.appUpdateText)
        verify(page.children[1].text !== "Upgrading, please do not close this window.")
    }
}
