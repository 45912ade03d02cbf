import QtQml

// What the dock page shows that comes before the page is made.
PageRecords {
    page: PageRecord {
        category: "DockData"
        titleKey: "dockText"
        builtInTitle: "Vorn Dock"
        builtInPicture: "../Resources/VornDock.webp"
        completionLog: "VornDockComponent load---"
        builtInWithoutPicture: true

        function acceptsCode(code) {
            return code === "1"
        }
    }

    readonly property DockInfoRecord info: DockInfoRecord {}
    readonly property DockDetailRecord detail: DockDetailRecord {}
    readonly property DockLedRecord led: DockLedRecord {}
}
