import QtQml

// What the Zuno page shows that comes from the product data, the service
// and the Zuno settings.
PageRecords {
    page: PageRecord {
        category: "ZunoData"
        titleKey: "zunoText"
        builtInTitle: "Vorn Zuno"
        builtInPicture: "../Resources/vornZuno.webp"
        completionLog: "VornZunoComponent load---"

        function acceptsCode(code) {
            return code === "4"
        }

        onLoaded: console.log("VornZunoComponent load---" + storedPicture)
    }

    readonly property ZunoInfoRecord info: ZunoInfoRecord {}
    readonly property ZunoDetailRecord detail: ZunoDetailRecord {}
    readonly property ZunoPanelRecord panel: ZunoPanelRecord {}
    // The PC's battery below the page's title and the settings panel's
    // brightness card follow the power manager's and the service's reports
    // as they come, with their lines: they live from the start, and the
    // page takes them in.
    readonly property BatteryLevelComponent battery: BatteryLevelComponent { objectName: "zunoBatteryLevel" }
    readonly property ZunoSettingExpBrightnessRec brightnessCard: ZunoSettingExpBrightnessRec {
        objectName: "zunoSettingExpBrightnessRec"
    }
}
