import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule
import "driverCatalogue.js" as Catalogue

// The driver page: the drivers of this PC model and of the attached dock or
// graphics dock, each with its installed and newest version, checked and
// installed one at a time or all together, and the restart and graphics
// driver pop-ups of the driver area. Entries are found by their name; the
// back end answers by name, or by install code for installs.
Item {
    id: driverPage

    property bool btnEnable: false
    property int buttonWidth: BTNWIDTH
    property int hasUpdateDriverNum: 0
    property int hasSelectedDriverNum: 0
    property bool graphicsDriverErrorPopupStatus: false
    property string vornModel: ""
    // An update of all selected drivers runs until nothing downloads or installs.
    property bool batchRunning: false

    signal updateAllDriverFinish()

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)
    readonly property bool updatableOnly: hasSelectedUpdateDriver

    width: 466

    ListModel {
        id: driverUpdatesModel
        objectName: "driverUpdatesModel"
    }

    // ---- Entries ----

    function indexOf(driverName) {
        for (let i = 0; i < driverUpdatesModel.count; ++i) {
            if (driverUpdatesModel.get(i).name === driverName)
                return i
        }
        return -1
    }

    function setRole(driverName, role, value) {
        const i = indexOf(driverName)
        if (i < 0)
            return
        driverUpdatesModel.setProperty(i, role, value)
        if (role === "hasUpdate" || role === "selectedToUpdate")
            recount()
    }

    function recount() {
        hasUpdateDriverNum = countDriverUpdates()
        hasSelectedDriverNum = countSelectedDriverUpdates()
    }

    function countWhere(role) {
        let n = 0
        for (let i = 0; i < driverUpdatesModel.count; ++i) {
            if (driverUpdatesModel.get(i)[role])
                ++n
        }
        return n
    }

    function newEntry(name, description) {
        return { name: name, hasUpdate: false, selectedToUpdate: false, driverTimerRunning: false,
                 animateRecWidth: 0, driverDescriptionText: description, driverCurrentVerText: "",
                 driverNewVerText: "", driverVersion: "", driverNewVersion: "",
                 checkingOrUpdatingStatus: false, downloadOrUpdatingStatus: false }
    }

    function updateProgress(driverName, timerStatus) {
        if (!timerStatus)
            setRole(driverName, "animateRecWidth", 0)
        setRole(driverName, "driverTimerRunning", timerStatus)
    }
    function updateDriverStatus(driverName, newStatus) { setRole(driverName, "hasUpdate", newStatus) }
    function updateSelectedDriverStatus(driverName, newStatus) { setRole(driverName, "selectedToUpdate", newStatus) }
    function updateDriverCurrentVerText(driverName, newText) { setRole(driverName, "driverCurrentVerText", newText) }
    function updateDriverNewVerText(driverName, newText) { setRole(driverName, "driverNewVerText", newText) }
    function updateDriverNewVersion(driverName, newVer) { setRole(driverName, "driverNewVersion", newVer) }
    function setUpdatingStatus(driverName, status) { setRole(driverName, "checkingOrUpdatingStatus", status) }
    function setDownloadOrUpdatingStatus(driverName, status) { setRole(driverName, "downloadOrUpdatingStatus", status) }
    function countDriverUpdates() { return countWhere("hasUpdate") }
    function countSelectedDriverUpdates() { return countWhere("selectedToUpdate") }
    function getHasDriverUpdating() { return countWhere("downloadOrUpdatingStatus") > 0 }

    function eachEntry(action) {
        for (let i = 0; i < driverUpdatesModel.count; ++i)
            action(driverUpdatesModel.get(i))
    }

    function selectedAllDriverList() {
        eachEntry(e => { if (e.hasUpdate) updateSelectedDriverStatus(e.name, true) })
    }
    function selectedNoneDriverList() {
        eachEntry(e => { if (e.selectedToUpdate) updateSelectedDriverStatus(e.name, false) })
    }

    // Back to idle: no update known, unticked, no bar, not busy.
    function toIdle(driverName, updating) {
        updateDriverStatus(driverName, false)
        updateSelectedDriverStatus(driverName, false)
        updateProgress(driverName, false)
        setUpdatingStatus(driverName, false)
        if (updating)
            setDownloadOrUpdatingStatus(driverName, false)
    }

    // ---- Checks and installs ----

    function checkDriverUpdate(driverName, driverVer) {
        console.log("DriverComponent: QML Check update: " + driverName)
        updateProgress(driverName, true)
        setUpdatingStatus(driverName, true)
        vornWebClient.driverUpdateRequestThread(driverName, driverVer)
    }

    function executeDriverUpdate(driverName, driverNewVer) {
        console.log("DriverComponent: QML Start update: " + driverName)
        setUpdatingStatus(driverName, true)
        setDownloadOrUpdatingStatus(driverName, true)
        vornWebClient.driverUpdatePackagesDownLoadThread(driverName, driverNewVer)
    }

    function checkDriverListUpdate() {
        console.log("DriverComponent: Has clicked check update button for all.")
        const idle = []
        eachEntry(e => { if (!e.checkingOrUpdatingStatus && !e.hasUpdate) idle.push([e.name, e.driverVersion]) })
        idle.forEach(e => checkDriverUpdate(e[0], e[1]))
    }

    function executeDriverListUpdate() {
        console.log("DriverComponent: Has pressed execute update button for all.")
        const chosen = []
        eachEntry(e => { if (e.hasUpdate && e.selectedToUpdate && !e.checkingOrUpdatingStatus)
                             chosen.push([e.name, e.driverNewVersion]) })
        chosen.forEach(e => executeDriverUpdate(e[0], e[1]))
        if (chosen.length > 0)
            batchRunning = true
    }

    function checkGraphicsDriverUpdate() {
        const link = pipeClient.getConnectModelLink()
        const wanted = link === "graphics" ? Catalogue.gpu4060 : link === "graphicscirra" ? Catalogue.gpu5060 : ""
        eachEntry(e => {
            if (e.name !== wanted)
                return
            if (!e.checkingOrUpdatingStatus && !e.hasUpdate) {
                checkDriverUpdate(e.name, e.driverVersion)
                console.log("DriverComponent: check gpu driver when click go to install.")
            } else {
                console.log("DriverComponent: gpu driver is checking or updating.")
            }
        })
    }

    // The end of an update of all selected drivers, once nothing is left
    // downloading or installing.
    function finishBatchIfIdle() {
        if (batchRunning && !getHasDriverUpdating()) {
            batchRunning = false
            updateAllDriverFinish()
        }
    }

    // ---- Catalogue ----

    function populateModel() {
        for (const driver of Catalogue.drivers)
            driverUpdatesModel.append(newEntry(driver.name, langSetting[driver.typeKey]))
        recount()
    }

    function removeDriver(driverName) {
        const i = indexOf(driverName)
        if (i >= 0) {
            driverUpdatesModel.remove(i)
            recount()
        }
    }

    function isDriverExist(driverName) {
        return indexOf(driverName) >= 0
    }

    function addDriverAtPosition(name, driverDescriptionText, position) {
        if (position < 0 || position > driverUpdatesModel.count) {
            console.error("DriverComponent: Invalid position: " + position)
            return
        }
        if (isDriverExist(name))
            return
        driverUpdatesModel.insert(position, newEntry(name, driverDescriptionText))
        getVersionByQmlDriverName(name)
    }

    function handleMcuDisconnect() {
        for (const name of [Catalogue.gpu4060, Catalogue.gpu5060].concat(Catalogue.accessoryNames))
            removeDriver(name)
    }

    function addAccessoryDrivers() {
        for (const name of Catalogue.accessoryNames)
            addDriverAtPosition(name, langSetting[Catalogue.byName(name).typeKey], driverUpdatesModel.count)
    }

    function handleGpuConnect() {
        handleMcuDisconnect()
        const link = pipeClient.getConnectModelLink()
        if (link === "graphics")
            addDriverAtPosition(Catalogue.gpu4060, langSetting.nvidiaGraphicsCardDriver, 0)
        else if (link === "graphicscirra")
            addDriverAtPosition(Catalogue.gpu5060, langSetting.nvidiaGraphicsCardDriver, 0)
        addAccessoryDrivers()
    }

    function handleDockConnect() {
        handleMcuDisconnect()
        addAccessoryDrivers()
    }

    function getVersionByQmlDriverName(driverName) {
        const driver = Catalogue.byName(driverName)
        if (!driver) {
            console.log("DriverComponent: Find version failed: " + driverName)
            return
        }
        const request = driver.lookup(vornModel)
        Driverlist[request[0]](request[1])
    }

    function getAllDriversVersion() {
        for (const name of Catalogue.versionCheckList)
            getVersionByQmlDriverName(name)
    }

    function updateVersionByCDriverName(driverName) {
        const name = Catalogue.nameOfSearchText(driverName)
        if (name === undefined)
            console.log("DriverComponent: updateVersionByCDriverName failed: " + driverName)
        return name
    }

    function changeQmlToCDriverName(driverName) {
        const driver = Catalogue.byName(driverName)
        if (!driver) {
            console.log("DriverComponent: changeQmlToCDriverName failed: " + driverName)
            return undefined
        }
        return driver.code
    }

    function changeCToQmlDriverName(driverName) {
        const driver = Catalogue.byCode(driverName)
        if (!driver) {
            console.log("DriverComponent: changeCToQmlDriverName failed: " + driverName)
            return undefined
        }
        return driver.name
    }

    function updateDriverDescriptionText() {
        eachEntry(e => setRole(e.name, "driverDescriptionText", langSetting[Catalogue.byName(e.name).typeKey]))
    }

    function rewriteNewVerTexts(language) {
        eachEntry(e => setRole(e.name, "driverNewVerText", Catalogue.rewriteNewVersion(e.driverNewVerText, language)))
    }
    function updateDriverNewVerTextToChZn() { rewriteNewVerTexts("Chinese") }
    function updateDriverNewVerTextToEn() { rewriteNewVerTexts("English") }
    function updateDriverNewVerTextToJa() { rewriteNewVerTexts("Japanese") }
    function updateDriverNewVerTextToKo() { rewriteNewVerTexts("Korean") }

    // The graphics dock's driver: missing, not loaded, or loaded but faulty.
    function checkGraphicsDriver(driverName, driverVersion) {
        const name = Catalogue.nameOfSearchText(driverName)
        const link = pipeClient.getConnectModelLink()
        if (!((link === "graphics" && name === Catalogue.gpu4060) || (link !== "graphics" && name === Catalogue.gpu5060)))
            return
        if (!isDriverExist(name)) {
            console.log("DriverComponent: has received gpu driver version signal, but driver list does not have graphics.")
            return
        }
        if (driverVersion === "Not found") {
            if (Driverlist.checkForIntelAndBasicDisplayAdapter() || Driverlist.checkForMultipleBasicDisplayAdapters()) {
                console.log("DriverComponent: alert user to install graphics driver.")
                if (!graphicsDriverErrorPopupStatus)
                    driverErrorPopup.open()
                else
                    console.log("DriverComponent: driverErrorPopup is already open.")
            } else {
                graphcsDeviceUnknownPopup.open()
            }
            return
        }
        console.log("DriverComponent: alert user to install graphics driver patch if driver status error.")
        Driverlist.checkNVIDIADriverStatusThread(name)
    }

    Component.onCompleted: {
        console.log("DriverComponent: Driver component has completed.")
        vornModel = deviceInfos.getProductModel()
        populateModel()
        for (const name of Catalogue.missingOn(vornModel))
            removeDriver(name)
        const link = pipeClient.getConnectModelLink()
        if (link === "graphics") {
            removeDriver(Catalogue.gpu5060)
            console.log("DriverComponent:  remove NVIDIA Geforce RTX 5060 Ti.")
        } else if (link === "graphicscirra") {
            removeDriver(Catalogue.gpu4060)
            console.log("DriverComponent:  remove NVIDIA Geforce RTX 4060 Ti.")
        } else if (link === "dock") {
            console.log("DriverComponent: has completed with dock connected.")
            removeDriver(Catalogue.gpu4060)
            removeDriver(Catalogue.gpu5060)
        } else {
            console.log("DriverComponent: has completed without graphics or dock connected.")
            handleMcuDisconnect()
        }
        getAllDriversVersion()
        driverCheckTimer.start()
        showView()
    }

    Timer {
        id: driverCheckTimer
        interval: 3600000
        repeat: true
        onTriggered: driverPage.getAllDriversVersion()
    }

    Timer {
        id: checkDriverVersionForMcuTypeChangeTimer
        objectName: "checkDriverVersionForMcuTypeChangeTimer"
        interval: 5000
        onTriggered: driverPage.getAllDriversVersion()
    }

    Timer {
        id: reopenExitTimer
        objectName: "reopenExitTimer"
        interval: 30000
        onTriggered: {
            if (!driverPage.getHasDriverUpdating())
                exitWindows.open()
            else
                start()
        }
    }

    Timer {
        id: reopenPatchTimer
        objectName: "reopenPatchTimer"
        interval: 30000
        onTriggered: driverPatchErrorPopup.open()
    }

    Connections {
        target: Driverlist

        function onReturnDriverVersion(driverName, driverVersion) {
            console.log("DriverComponent: driverName: " + driverName + ", driverVersion: " + driverVersion)
            const name = driverPage.updateVersionByCDriverName(driverName)
            if (name !== undefined && driverPage.isDriverExist(name)) {
                driverPage.updateDriverCurrentVerText(name, driverVersion)
                driverPage.setRole(name, "driverVersion", driverVersion)
            }
            driverPage.checkGraphicsDriver(driverName, driverVersion)
            for (const fallback of Catalogue.fallbacks) {
                if (driverName === fallback.first && driverVersion === "Not found") {
                    console.log(fallback.asking)
                    Driverlist.getDriverVersionThread(fallback.text)
                } else if (driverName === fallback.text) {
                    console.log(fallback.answer + driverVersion)
                    if (driverVersion !== "Not found") {
                        driverPage.updateDriverCurrentVerText(fallback.name, driverVersion)
                        driverPage.setRole(fallback.name, "driverVersion", driverVersion)
                    }
                }
            }
        }

        function onNvidiaDriverStatus(status) {
            if (status) {
                console.log("DriverComponent: NVIDIA driver is OK.")
            } else {
                console.log("DriverComponent: NVIDIA driver is not OK.")
                driverPatchErrorPopup.open()
            }
        }
    }

    Connections {
        target: pipeClient

        function onChangeAccessoryType(changeType) {
            if (changeType === "graphics" || changeType === "graphicscirra") {
                console.log("DriverComponent: graphics connected, add some graphics driver at position")
                driverPage.handleGpuConnect()
            } else if (changeType === "dock") {
                reopenPatchTimer.stop()
                console.log("DriverComponent: dock connected, add some dock driver at position")
                driverPage.handleDockConnect()
            } else {
                console.log("DriverComponent: graphics disconnected or other mcu connected")
                driverPage.handleMcuDisconnect()
                reopenPatchTimer.stop()
                console.log("DriverComponent: driverErrorPopup reopen timer stop when graphics disconnect.")
            }
            if (!checkDriverVersionForMcuTypeChangeTimer.running)
                checkDriverVersionForMcuTypeChangeTimer.start()
            driverPage.finishBatchIfIdle()
        }
    }

    Connections {
        target: appInfo

        function onChangeLanguageToQml() {
            const language = Catalogue.languageOf(langSetting.checkUpdate)
            driverPage.rewriteNewVerTexts(language)
            driverPage.updateDriverDescriptionText()
            driverPage.buttonWidth = language === "Chinese" || language === "Japanese" ? 90 : 120
        }
    }

    Connections {
        target: vornWebClient

        function onEnableDriverUpdateButton() {
            console.log("enable driver button!")
            driverPage.btnEnable = true
        }
        function onHasNewDeviceDriver(driverName, ver) {
            console.log("DriverComponent: " + driverName + " has update. Update ver: " + ver)
            driverPage.updateDriverStatus(driverName, true)
            driverPage.updateSelectedDriverStatus(driverName, true)
            driverPage.updateDriverNewVerText(driverName, langSetting.driverNewVersion + ver)
            driverPage.updateDriverNewVersion(driverName, ver)
            driverPage.updateProgress(driverName, false)
            driverPage.setUpdatingStatus(driverName, false)
        }
        function onNoNewDeviceDriver(driverName) {
            console.log("DriverComponent: No update: " + driverName)
            driverPage.toIdle(driverName, false)
            const i = driverPage.indexOf(driverName)
            if (i >= 0 && driverUpdatesModel.get(i).driverVersion !== "Not found")
                driverPage.updateDriverNewVerText(driverName, langSetting.noDriverToUpdate)
        }
        function onDriverUpdateRequestErr(driverName) {
            console.log("DriverComponent: Check update failed: " + driverName)
            driverPage.toIdle(driverName, false)
        }
        function onDriverProcessPercent(driverName, percent) {
            driverPage.setRole(driverName, "animateRecWidth", percent / 100 * 436)
            driverPage.updateDriverStatus(driverName, true)
            driverPage.setUpdatingStatus(driverName, true)
            driverPage.setDownloadOrUpdatingStatus(driverName, true)
        }
        function onDriverPkgDownloadSuccessed(driverName) {
            if (driverPage.isDriverExist(driverName)) {
                otaUpdater.driverUpdateThread(driverPage.changeQmlToCDriverName(driverName))
                driverPage.updateProgress(driverName, true)
            } else {
                console.log("DriverComponent: " + driverName + "does not exist in driver list model")
                driverPage.finishBatchIfIdle()
            }
        }
        function onDriverPkgDownloadFailed(driverName) {
            driverPage.toIdle(driverName, true)
            driverPage.updateDriverNewVerText(driverName, "")
            driverPage.finishBatchIfIdle()
        }
        function onUpdateDriverVersionForList() {
            driverPage.getAllDriversVersion()
        }
        function onCheckDriverUpdateForList() {
            driverPage.checkDriverListUpdate()
        }
    }

    Connections {
        target: otaUpdater

        function onDriverUpdateComplete(driverType, exitCode) {
            const name = driverPage.changeCToQmlDriverName(driverType)
            if (name !== undefined) {
                driverPage.toIdle(name, true)
                driverPage.getVersionByQmlDriverName(name)
                driverPage.updateDriverNewVerText(name, "")
                console.log(name)
                console.log("DriverComponent: Remaining number of updatable drivers: " + driverPage.countDriverUpdates())
            }
            if (!driverPage.getHasDriverUpdating() && exitCode === 0)
                exitWindows.open()
            driverPage.finishBatchIfIdle()
        }
        function onDriverPatchUpdateComplete() {
            driverPatchInstallPopup.close()
            patchDoneWindows.open()
        }
    }

    // ---- Layout ----

    // Made the first time the page is shown, then kept: the list and its
    // checks run from the start without it, and it shows what they hold.
    Loader {
        id: view

        anchors.fill: parent
        active: false

        sourceComponent: Item {
            Image {
                id: backButton
                width: 32
                height: 32
                sourceSize.width: 32
                sourceSize.height: 32
                source: backArea.containsMouse ? "../Resources/driverBackSelected.svg" : "../Resources/driverBack.svg"

                MouseArea {
                    id: backArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        driverUpdateVisable = false
                        switchMenuDriverLayout.currentIndex = 0
                    }
                }
            }

            Text {
                id: driverUpdateNumText
                objectName: "driverUpdateNumText"
                x: 39
                y: 7
                textFormat: Text.RichText
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: driverPage.fontFamily
                color: "#333333"
                text: {
                    const total = driverPage.hasUpdateDriverNum
                    if (!driverPage.updatableOnly)
                        return (total <= 1 ? langSetting.driverUpdateTotalNumOne : langSetting.driverUpdateTotalNum)
                                   .replace("%1", total)
                    return (total <= 1 ? langSetting.driverUpdateTotalOrSelectedNumOne
                                       : langSetting.driverUpdateTotalOrSelectedNum)
                               .replace(/%1|%2/g, m => m === "%1" ? driverPage.hasSelectedDriverNum : total)
                }
            }

            Image {
                id: driverUpdateListSelectedBtn
                objectName: "driverUpdateListSelectedBtn"
                x: 13
                y: 46
                z: 1
                width: 16
                height: 16
                sourceSize.width: 16
                sourceSize.height: 16
                visible: driverPage.updatableOnly
                source: driverPage.hasSelectedDriverNum === driverPage.hasUpdateDriverNum
                        ? "../Resources/choose_all.svg"
                        : driverPage.hasSelectedDriverNum === 0 ? "../Resources/choose_none.svg"
                                                                : "../Resources/choose_part.svg"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        userOpened = false
                        if (driverPage.hasSelectedDriverNum === driverPage.hasUpdateDriverNum) {
                            console.log("DriverComponent: has pressed selected none button.")
                            driverPage.selectedNoneDriverList()
                        } else {
                            console.log("DriverComponent: has pressed selected all button.")
                            driverPage.selectedAllDriverList()
                        }
                    }
                }
            }

            DriverButton {
                id: updateDriverButton
                objectName: "updateDriverButton"
                anchors.right: parent.right
                anchors.rightMargin: 32
                text: driverPage.updatableOnly ? langSetting.installDriverNow : langSetting.checkUpdate
                backColor: driverPage.updatableOnly ? "#1E95D4" : "#FEFEFE"
                labelColor: driverPage.updatableOnly ? "#FFFFFF" : "#333333"
                clickable: driverPage.btnEnable
                onClicked: {
                    userOpened = false
                    if (text === langSetting.checkUpdate)
                        driverPage.checkDriverListUpdate()
                    else if (text === langSetting.installDriverNow)
                        driverPage.executeDriverListUpdate()
                    else
                        console.log("DriverComponent: click driver update button with error.")
                }
            }

            ListView {
                id: driverList
                objectName: "driverList"
                y: 40
                width: parent.width
                height: parent.height - 40
                clip: true
                model: driverUpdatesModel
                boundsBehavior: Flickable.StopAtBounds
                delegate: DriverRow {}
            }
        }
    }

    function showView() {
        if (visible)
            view.active = true
    }

    onVisibleChanged: showView()


    component DriverButton: Rectangle {
        id: button
        property alias text: label.text
        property color backColor: "#FEFEFE"
        property color labelColor: "#333333"
        property bool clickable: true
        signal clicked()

        width: driverPage.buttonWidth
        height: 32
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"
        color: backColor

        Text {
            id: label
            anchors.centerIn: parent
            font.pixelSize: 12
            font.weight: Font.Normal
            font.family: driverPage.fontFamily
            color: button.labelColor
        }

        MouseArea {
            anchors.fill: parent
            enabled: button.clickable
            cursorShape: button.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: button.clicked()
        }
    }

    component DriverRow: Item {
        id: driverDelegate

        required property int index
        required property string name
        required property bool hasUpdate
        required property bool selectedToUpdate
        required property bool driverTimerRunning
        required property int animateRecWidth
        required property string driverDescriptionText
        required property string driverCurrentVerText
        required property string driverNewVerText
        required property string driverVersion
        required property string driverNewVersion
        required property bool checkingOrUpdatingStatus

        readonly property bool shown: !driverPage.updatableOnly || hasUpdate
        readonly property color textColor: hasUpdate ? "#333333" : "#7E7E7E"

        width: 436
        height: shown ? card.height + 5 : 0
        visible: shown

        Rectangle {
            id: card
            y: 5
            width: 436
            height: nameText.height + typeLine.height + currentLine.height + 60
            color: "#FCFBFB"
            radius: 5
            border.width: 1
            border.color: "#E8E6E2"

            Image {
                x: 13
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize.width: 16
                sourceSize.height: 16
                visible: driverPage.updatableOnly
                source: driverDelegate.selectedToUpdate ? "../Resources/choose_all.svg" : "../Resources/choose_none.svg"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        userOpened = false
                        driverPage.updateSelectedDriverStatus(driverDelegate.name, !driverDelegate.selectedToUpdate)
                    }
                }
            }

            Text {
                id: nameText
                x: 39
                y: 16
                width: parent.width - 39 - 5
                text: driverDelegate.name
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.Normal
                font.family: driverPage.fontFamily
                color: "#333333"
            }

            RowText {
                color: driverDelegate.textColor
                id: typeLabel
                x: 39
                anchors.top: nameText.bottom
                anchors.topMargin: 10
                text: langSetting.driverDiscription
            }

            RowText {
                color: driverDelegate.textColor
                id: typeLine
                anchors.left: typeLabel.right
                anchors.leftMargin: 4
                anchors.top: typeLabel.top
                text: driverDelegate.driverDescriptionText
            }

            RowText {
                color: driverDelegate.textColor
                x: 39
                anchors.top: typeLine.bottom
                anchors.topMargin: 3
                text: langSetting.driverCurrentVersion
            }

            RowText {
                color: driverDelegate.textColor
                id: currentLine
                anchors.left: typeLine.left
                anchors.top: typeLine.bottom
                anchors.topMargin: 3
                text: langSetting.currentDriverVersion + driverDelegate.driverCurrentVerText
            }

            RowText {
                color: driverDelegate.textColor
                anchors.left: typeLine.left
                anchors.top: currentLine.bottom
                anchors.topMargin: 3
                text: driverDelegate.driverNewVerText
            }

            DriverButton {
                objectName: "driverUpdateButton"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                readonly property bool idle: !driverDelegate.checkingOrUpdatingStatus && driverPage.btnEnable
                text: driverDelegate.hasUpdate ? langSetting.installDriverNow : langSetting.checkUpdate
                backColor: !idle ? "#B1B1B1" : driverDelegate.hasUpdate ? "#1E95D4" : "#FEFEFE"
                labelColor: !idle || driverDelegate.hasUpdate ? "#FFFFFF" : "#333333"
                clickable: idle
                onClicked: {
                    userOpened = false
                    if (driverDelegate.hasUpdate)
                        driverPage.executeDriverUpdate(driverDelegate.name, driverDelegate.driverNewVersion)
                    else
                        driverPage.checkDriverUpdate(driverDelegate.name, driverDelegate.driverVersion)
                }
            }
        }

        Rectangle {
            objectName: "animatedRec"
            anchors.bottom: parent.bottom
            width: driverDelegate.animateRecWidth
            height: 4
            color: "#1E95D4"
            visible: driverDelegate.shown
        }

        Timer {
            interval: 1
            repeat: true
            running: driverDelegate.driverTimerRunning
            onTriggered: driverPage.setRole(driverDelegate.name, "animateRecWidth",
                                            driverDelegate.animateRecWidth < 436 ? driverDelegate.animateRecWidth + 1 : 0)
        }
    }

    component RowText: Text {
        font.pixelSize: 12
        font.weight: Font.Light
        font.family: driverPage.fontFamily
        textFormat: Text.PlainText
    }

    // ---- Pop-ups ----

    // Each made at its first opening, then kept.
    Deferred {
        id: exitWindows

        sourceComponent: CustomPopup {
            objectName: "exitWindows"
            titleTextInput: langSetting.exitWindowsTitleTextInput
            textInput: langSetting.exitWindowsTextInput
            leftButtonVisible: true
            rightButtonVisible: true
            leftButtonText: langSetting.exitWindowsLeftBtnText
            rightButtonText: langSetting.exitWindowsRightBtnText
            onOpened: {
                reopenExitTimer.stop()
                console.log("DriverComponent: exitWindowsPopup open, stop reopen exit timer")
            }
            onAbrodDownLoad: {
                otaUpdater.restartWindows()
                close()
            }
            onClosePopup: {
                close()
                reopenExitTimer.start()
            }
        }
    }

    Deferred {
        id: patchDoneWindows

        sourceComponent: CustomPopup {
            objectName: "patchDoneWindows"
            titleTextInput: langSetting.exitWindowsTitleTextInput
            textInput: langSetting.patchDoneWindowsTextInput
            singleButton: true
            buttonTextInput: langSetting.exitWindowsLeftBtnText
            onSingleBtnClicked: {
                otaUpdater.restartWindows()
                console.log("DriverComponent: click restart now in patchDoneWindows")
            }
        }
    }

    Deferred {
        id: graphcsDeviceUnknownPopup

        sourceComponent: CustomPopup {
            objectName: "graphcsDeviceUnknownPopup"
            titleTextInput: langSetting.exitWindowsTitleTextInput
            textInput: langSetting.graphcsDeviceUnknownPopupTextInput
            singleButton: true
            buttonTextInput: langSetting.exitWindowsLeftBtnText
            onSingleBtnClicked: {
                otaUpdater.restartWindows()
                console.log("DriverComponent: click restart now in graphcsDeviceUnknownPopup")
            }
        }
    }

    Deferred {
        id: driverErrorPopup

        sourceComponent: CustomPopup {
            objectName: "driverErrorPopup"
            titleTextInput: langSetting.driverErrorPopupTitleTextInput
            textInput: langSetting.driverErrorPopupTextInput
            leftButtonVisible: true
            rightButtonVisible: true
            leftButtonText: langSetting.driverErrorPopupRightBtnText
            rightButtonText: langSetting.exitWindowsLeftBtnText
            onOpened: driverPage.graphicsDriverErrorPopupStatus = true
            onClosed: driverPage.graphicsDriverErrorPopupStatus = false
            onAbrodDownLoad: {
                switchMenuDriverLayout.currentIndex = 1
                driverUpdateVisable = true
                close()
                driverPage.checkGraphicsDriverUpdate()
                console.log("DriverComponent: click install now in driverErrorPopup")
            }
            onClosePopup: {
                otaUpdater.restartWindows()
                console.log("DriverComponent: click restart now in driverErrorPopup")
                close()
            }
        }
    }

    Deferred {
        id: driverPatchErrorPopup

        sourceComponent: CustomPopup {
            objectName: "driverPatchErrorPopup"
            titleTextInput: langSetting.driverPatchErrorPopupTitleTextInput
            textInput: langSetting.driverPatchErrorPopupTextInput
            leftButtonVisible: true
            rightButtonVisible: true
            leftButtonText: langSetting.driverPatchInstallNow
            rightButtonText: langSetting.driverPatchInstallLater
            onOpened: {
                reopenPatchTimer.stop()
                console.log("DriverComponent: driverPatchErrorPopup open, stop reopen timer")
            }
            onAbrodDownLoad: {
                close()
                driverPatchInstallPopup.open()
                otaUpdater.driverPatchUpdateThread(mcuLinkType === "graphicscirra" ? 20 : 16)
                console.log("DriverComponent: click install patch now")
            }
            onClosePopup: {
                close()
                console.log("DriverComponent: click install patch latter")
                console.log("DriverComponent: driverPatchErrorPopup close, start reopen timer")
                reopenPatchTimer.start()
            }
        }
    }

    Deferred {
        id: driverPatchInstallPopup

        sourceComponent: CustomPopup {
            objectName: "driverPatchInstallPopup"
            titleTextInput: langSetting.driverPatchErrorPopupTitleTextInput
            textInput: langSetting.driverPatchInstalling
            onOpened: driverPatchTimer.start()
            onClosed: {
                driverPatchTimer.stop()
                driverPatchAnimatedRec.width = 0
            }

            Rectangle {
                id: driverPatchAnimatedRec
                y: 158
                width: 1
                height: 4
                color: "#1E95D4"
            }

            Timer {
                id: driverPatchTimer
                interval: 1
                repeat: true
                onTriggered: driverPatchAnimatedRec.width = driverPatchAnimatedRec.width < 373
                                                            ? driverPatchAnimatedRec.width + 1 : 0
            }
        }
    }
}
