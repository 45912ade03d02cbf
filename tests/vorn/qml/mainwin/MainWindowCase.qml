import QtQuick
import "qrc:/VornBench"

// The test case of the main window's tests: each test function gets an
// installation folder of its own, so that "start_config.ini" is new, and
// creates the main window inside the root's stand-in. Test files put their
// own preparation into prepareHost().
BenchCase {
    property int runs: 0

    function prepareHost() {}

    function prepare() {
        runs += 1
        bench.publish("fileSourcePath", installationFolder())
        // A battery level the PC tab's indicator can show.
        bench.answer("powerManager.getBatteryLevelFirst", 80)
        prepareHost()
    }

    function installationFolder() {
        return bench.installationFolder + "/" + name + runs
    }

    function createHost() {
        const host = createTemporaryObject(hostComponent, this)
        verify(host, "the main window loads")
        // The tabs take their places when the frame is first drawn.
        waitForRendering(host)
        return host
    }

    function part(host, name) {
        return findChild(host, name)
    }

    // A part of one tab button: the PC page has battery indicators of the
    // same names.
    function tabPart(host, tab, name) {
        return findChild(part(host, tab), name)
    }

    // The main window's own requests to the service, without the pages'.
    readonly property var mainWindowRequests: ["pipeClient.getVornZunoSnCode", "pipeClient.getZunoLedLight",
                                               "pipeClient.getVornBatteryNum", "pipeClient.getVornChargingStatus"]

    function serviceRequests() {
        return bench.calls("pipeClient.").filter(call => mainWindowRequests.includes(call))
    }

    property Component hostComponent: Component {
        MainWindowHost {}
    }
}
