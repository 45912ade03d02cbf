import QtQml

// What the Zuno page shows that comes from the product data and the
// service.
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
}
