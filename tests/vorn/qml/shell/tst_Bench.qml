import QtQuick
import QtTest
import "qrc:/VornBench"

// The bench itself: what the page tests rely on.
BenchCase {
    id: testCase
    name: "Bench"

    function test_calls_are_recorded_and_answered() {
        bench.answer("deviceInfos.getProductModel", "P6203")
        compare(deviceInfos.getProductModel(), "P6203")
        pipeClient.setDockLedStatus("on")
        compare(deviceInfos.getProductName(), "", "unscripted calls answer the empty value")
        compare(bench.calls(), ["deviceInfos.getProductModel", "pipeClient.setDockLedStatus",
                                "deviceInfos.getProductName"])
        compare(bench.calls("pipeClient."), ["pipeClient.setDockLedStatus"])
        compare(bench.args("pipeClient.setDockLedStatus"), ["on"])
    }

    function test_each_test_starts_afresh() {
        compare(bench.calls(), [])
        compare(deviceInfos.getProductModel(), "")
        compare(LANG, "Armenian")
        compare(langSetting.loadDate, "Data is loading. Please wait...")
    }

    function test_signals_are_emitted_by_the_test() {
        const spy = spyComponent.createObject(testCase, { target: pipeClient, signalName: "changeAccessoryType" })
        pipeClient.changeAccessoryType("zuno")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "zuno")
    }

    function test_language_switch_publishes_the_real_table() {
        const spy = spyComponent.createObject(testCase, { target: appInfo, signalName: "changeLanguageToQml" })
        appInfo.changeLang("Korean")
        compare(langSetting.loadDate, "데이터 로딩 중...")
        compare(appInfo.getQmlLanguage(), "Korean")
        compare(spy.count, 1)
    }

    function test_addresses_are_recorded_not_opened() {
        Qt.openUrlExternally("https://example.invalid/help/")
        compare(bench.openedUrls(), ["https://example.invalid/help/"])
    }

    function test_secrets_in_the_log_are_caught() {
        bench.secret("s3cret-Passw0rd")
        console.log("User_Login: signing in")
        compare(bench.leaks(), [])
        console.log("User_Login: password s3cret-Passw0rd")
        compare(bench.leaks().length, 1)
        // Cleared here, so that the bench's own check after the test passes.
        bench.reset()
    }

    Component { id: spyComponent; SignalSpy {} }
}
