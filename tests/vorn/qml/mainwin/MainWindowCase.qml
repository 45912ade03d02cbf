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

    // The main window's loaders of what it creates at its first need: its
    // pop-ups and the accessory pages of its page stack.
    function deferred(host) {
        const loaders = []
        const owners = [host.main, findChild(host.main, "deviceStack")]
        for (const owner of owners) {
            for (let i = 0; i < owner.children.length; ++i) {
                const child = owner.children[i]
                if (child instanceof Loader && typeof child.need === "function")
                    loaders.push(child)
            }
        }
        return loaders
    }

    // A part that the main window creates at its first need: each such
    // part is created first, as its first opening would.
    function created(host, name) {
        for (const loader of deferred(host))
            loader.need()
        return part(host, name)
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
