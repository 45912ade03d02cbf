import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule
import "updateFlow.js" as Flow

// The collapsible "Device Upgrade" card of the host page: the Windows update
// row and the check, download and flash of the EC firmware and of the BIOS.
// A firmware row keeps its state in its button's text; the card owns the
// update pop-ups of both kinds and their failure messages.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property bool expand: false
    property int maxFront: 14
    property int normalFront: 12
    property bool isEcUpdate: false
    property bool isBiosUpdate: false
    property bool ecRecVisible: true
    property bool isBiosOrEcUpdating: false
    // The flag as it was when the EC hand-over was asked for: a hand-over
    // that does not happen leaves the card as it was.
    property bool updatingBeforeEcHandOver: false
    property string ecCurrentVer: ""
    property string biosCurrentVer: ""
    property string ecUpdateVer: ""
    property string biosUpdateVer: ""
    property string ecFileName: ""
    property string biosFileName: ""
    property var win

    readonly property UpdateButtonTexts buttonTexts: UpdateButtonTexts {}

    // The row sentences in the four languages, filled with the row's versions.
    readonly property string chineseEcDownLoad: Flow.fill("当前 EC 版本 %2，有 %1 新版本，请下载。", ecUpdateVer, ecCurrentVer)
    readonly property string englishEcDownLoad: Flow.fill("Current EC version %2, with %1 new version available. Please download.", ecUpdateVer, ecCurrentVer)
    readonly property string japaneseEcDownLoad: Flow.fill("現在のECﾊﾞｰｼﾞｮﾝ%2､ %1をﾀﾞｳﾝﾛｰﾄﾞしました､新しいﾊﾞｰｼﾞｮﾝをﾀﾞｳﾝﾛｰﾄﾞしてください", ecUpdateVer, ecCurrentVer)
    readonly property string koreanEcDownLoad: Flow.fill("현재 EC 버전 %2, 다운로드 %1, 새 버전 다운로드", ecUpdateVer, ecCurrentVer)
    readonly property string chineseEcUpdate: Flow.fill("当前 EC 版本 %2，已下载 %1 新版本，请更新。", ecUpdateVer, ecCurrentVer)
    readonly property string englishEcUpdate: Flow.fill("Current EC version %2. New version %1 downloaded, please update.", ecUpdateVer, ecCurrentVer)
    readonly property string japaneseEcUpdate: Flow.fill("現在のECﾊﾞｰｼﾞｮﾝ%2､ﾀﾞｳﾝﾛｰﾄﾞ済み%1新ﾊﾞｰｼﾞｮﾝ､更新してください｡", ecUpdateVer, ecCurrentVer)
    readonly property string koreanEcUpdate: Flow.fill("현재 EC 버전 %2, 새 버전%1가 다운로드되었으니 업데이트하십시오.", ecUpdateVer, ecCurrentVer)
    readonly property string chineseBiosDownLoad: Flow.fill("当前 BIOS 版本 %2，有 %1 新版本，请下载。", biosUpdateVer, biosCurrentVer)
    readonly property string englishBiosDownLoad: Flow.fill("Current BIOS version %2, with %1 new version available. Please download.", biosUpdateVer, biosCurrentVer)
    readonly property string japaneseBiosDownLoad: Flow.fill("現在のBIOSﾊﾞｰｼﾞｮﾝ%2､ %1をﾀﾞｳﾝﾛｰﾄﾞしました､新しいﾊﾞｰｼﾞｮﾝをﾀﾞｳﾝﾛｰﾄﾞしてください", biosUpdateVer, biosCurrentVer)
    readonly property string koreanBiosDownLoad: Flow.fill("현재 BIOS 버전 %2, 다운로드 %1, 새 버전 다운로드", biosUpdateVer, biosCurrentVer)
    readonly property string chineseBiosUpdate: Flow.fill("当前 BIOS 版本 %2，已下载 %1 新版本，请更新。", biosUpdateVer, biosCurrentVer)
    readonly property string englishBiosUpdate: Flow.fill("Current BIOS version %2. New version %1 downloaded, please update.", biosUpdateVer, biosCurrentVer)
    readonly property string japaneseBiosUpdate: Flow.fill("現在のBIOSﾊﾞｰｼﾞｮﾝ%2､ﾀﾞｳﾝﾛｰﾄﾞ済み%1新ﾊﾞｰｼﾞｮﾝ､更新してください｡", biosUpdateVer, biosCurrentVer)
    readonly property string koreanBiosUpdate: Flow.fill("현재 BIOS 버전 %2, 새 버전%1가 다운로드되었으니 업데이트하십시오.", biosUpdateVer, biosCurrentVer)

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    width: recWidth
    height: expand ? background.height : recHeigh
    // The host page's column lays its cards out by their implicit size.
    implicitWidth: width
    implicitHeight: height

    Component.onCompleted: {
        biosCurrentVer = BIOSVER
        ecCurrentVer = ECVER
        console.log(biosCurrentVer + ecCurrentVer)
        const model = deviceInfos.getProductModel()
        if (model === "P6203" || model === "P6204")
            ecRecVisible = false
        if (deviceInfos.isDeviceVornBrio() === 1)
            ecRecVisible = false
        if (otaUpdater.biosFlashLeftRunning)
            showBiosFlashLeftRunning(true)
    }

    Rectangle {
        id: background
        width: card.recWidth
        height: card.recHeigh + winRow.height + (ecRow.visible ? ecRow.height : 0) + biosRow.height + 7
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: "#E8E6E2"
        visible: card.expand
    }

    Rectangle {
        id: header
        width: card.recWidth
        height: card.recHeigh
        color: "#FCFBFB"
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            x: 19
            y: 25
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: "../Resources/update.svg"
        }

        Text {
            id: headerTitle
            x: 60
            y: 25
            text: langSetting.deviceUpdate
            font.pixelSize: card.maxFront
            font.weight: Font.Normal
            font.family: card.fontFamily
            color: "#333333"
        }

        Image {
            x: 393
            y: 32
            width: 12
            height: 6
            sourceSize.width: 12
            sourceSize.height: 6
            source: card.expand ? "../Resources/pathUp.svg" : "../Resources/pathDown.svg"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                userOpened = false
                card.expand = !card.expand
            }
        }
    }

    Column {
        x: 2
        y: card.recHeigh + 2
        visible: card.expand

        FirmwareUpdateRow {
            id: winRow
        objectName: "winRow"
            firmware: false
            titleY: 25
            title: langSetting.winUpdate
            btnText: langSetting.checkUpdate
            btnTextColor: "#333333"
            btnWidth: BTNWIDTH
            onClicked: userOpened = false
            onButtonClicked: {
                userOpened = false
                otaUpdater.openWindowsUpdater()
            }
        }

        Separator {}

        FirmwareUpdateRow {
            id: ecRow
        objectName: "ecRow"
            visible: card.ecRecVisible
            title: langSetting.ecUpdate
            versionLine: langSetting.currentVersion + card.ecCurrentVer
            btnText: langSetting.checkUpdate
            btnTextColor: isEcPowerModeEnable ? "#333333" : "#7E7E7E"
            btnEnabled: isEcPowerModeEnable && !card.isBiosOrEcUpdating
            btnWidth: BTNWIDTH
            isUpdate: card.isEcUpdate
            onClicked: userOpened = false
            onButtonClicked: card.rowButton(ecRow, card.checkEc, card.offerEcDownload, card.offerEcUpdate)
        }

        Separator {
            visible: card.ecRecVisible
        }

        FirmwareUpdateRow {
            id: biosRow
        objectName: "biosRow"
            title: langSetting.biosUpdate
            versionLine: langSetting.currentVersion + card.biosCurrentVer
            btnText: langSetting.checkUpdate
            btnTextColor: isEcPowerModeEnable ? "#333333" : "#7E7E7E"
            btnEnabled: isEcPowerModeEnable && !card.isBiosOrEcUpdating
            btnWidth: BTNWIDTH
            isUpdate: card.isBiosUpdate
            onClicked: userOpened = false
            onButtonClicked: card.rowButton(biosRow, card.checkBios, card.offerBiosDownload, card.offerBiosUpdate)
        }
    }

    component Separator: Rectangle {
        x: -2
        width: 436
        height: 1
        color: "#E8E6E2"
    }

    // The update pop-ups are made at their first opening or at the first
    // result that fills them (need()), and kept.
    Deferred {
        id: ecPopup

        sourceComponent: CustomUpdatePopup {
            id: ecOffer
            objectName: "ecPopup"
            deviceType: "ec"
            titleInput: langSetting.haveEcVer
            versionInput: "Vorn EC " + card.ecUpdateVer
            downLoadTitleInput: langSetting.isUpdateing
            packageNameText: card.ecFileName
            onEcDownLoadClick: {
                vornWebClient.ecUpdatePackagesDownLoad()
                Flow.downloading(ecOffer)
            }
            onEcUpdateClick: {
                Flow.updating(ecOffer, langSetting.ecUpdateing)
                console.log("click ec update button.")
                card.updatingBeforeEcHandOver = card.isBiosOrEcUpdating
                card.isBiosOrEcUpdating = true
                otaUpdater.requestEcUpdate()
            }
        }
    }

    Deferred {
        id: biosPopup

        sourceComponent: CustomUpdatePopup {
            id: biosOffer
            objectName: "biosPopup"
            deviceType: "bios"
            titleInput: langSetting.haveBiosVer
            versionInput: "Vorn BIOS " + card.biosUpdateVer
            downLoadTitleInput: langSetting.isUpdateing
            packageNameText: card.biosFileName
            onBiosDownLoadClick: {
                vornWebClient.biosUpdatePackagesDownLoad()
                Flow.downloading(biosOffer)
            }
            onBiosUpdateClick: {
                Flow.updating(biosOffer, langSetting.biosUpdateing)
                card.openBiosUpdateWindow()
                console.log("click bios update button.")
                card.isBiosOrEcUpdating = true
                otaUpdater.biosUpdate()
            }
        }
    }

    // The failure messages are made at their first opening.
    Deferred {
        id: ecUpdateFailed

        sourceComponent: CustomPopup {
            objectName: "ecUpdateFailed"
            titleTextInput: langSetting.updateFailed
            textInput: langSetting.updateFailedText
            singleButton: true
            buttonTextInput: langSetting.sureBtn
        }
    }

    Deferred {
        id: biosUpdateEorrorPopup

        sourceComponent: BiosUpdateErrorPopup { objectName: "biosUpdateEorrorPopup" }
    }

    // ---- Both firmware rows ----

    function rowButton(row, check, offerDownload, offerUpdate) {
        userOpened = false
        if (row.btnText === langSetting.checkUpdate) {
            if (isConnect === 1)
                check()
            else
                noNetWorkPopup.open()
        } else if (row.btnText === langSetting.downLoad) {
            if (isConnect === 1)
                offerDownload()
            else
                noNetWorkPopup.open()
        } else if (row.btnText === langSetting.updateNow) {
            offerUpdate()
        }
    }

    function startCheck(row) {
        row.startChecking()
        row.hoverOn = false
        row.btnTextColor = "#FEFEFE"
    }

    // A check's answer: 0 and 2 found an update (0 opens the pop-up), 1 and
    // 3 found none (1 says so); anything else changes nothing.
    function checkResult(row, popup, result, fillNotes, availableTitle) {
        const found = result === 0 || result === 2
        if (!found && result !== 1 && result !== 3)
            return false
        row.btnText = found ? langSetting.downLoad : langSetting.checkUpdate
        row.btnTextColor = found ? "#FFFFFF" : "#333333"
        row.btnBack = found ? "#1E95D4" : "#FEFEFE"
        row.btnEnabled = true
        row.hoverOn = true
        if (found) {
            fillNotes()
            Flow.found(popup.need(), availableTitle)
            if (result === 0)
                popup.open()
        } else if (result === 1) {
            noUpdatePopup.open()
        }
        return found
    }

    function downloadResult(row, popup, result, updateSentence) {
        if (result !== 0) {
            popup.close()
            downLoadPackageFailed.open()
            return
        }
        Flow.downloaded(popup.need(), langSetting)
        row.btnText = langSetting.updateNow
        row.versionLine = updateSentence
    }

    // After a change of language: the state's text in the new language, the
    // button widths by the header title, and the row's sentence again.
    function relabel(row, rows, downloadSentences, updateSentences, downloadTemplate, updateTemplate, offered, installed) {
        console.log(row.btnText)
        row.btnText = buttonTexts.inLanguage(row.btnText, langSetting)
        const title = headerTitle.text
        const width = title === "设备升级" ? 90
                    : ["Device Upgrade", "ﾃﾞﾊﾞｲｽのｱｯﾌﾟｸﾞﾚｰﾄﾞ", "디바이스 업그레이드"].includes(title) ? 120 : 0
        if (width > 0)
            rows.forEach(r => r.btnWidth = width)
        if (downloadSentences.includes(row.versionLine))
            row.versionLine = Flow.fill(downloadTemplate, offered, installed)
        else if (updateSentences.includes(row.versionLine))
            row.versionLine = Flow.fill(updateTemplate, offered, installed)
    }

    // ---- EC row ----

    function checkEc() {
        startCheck(ecRow)
        ecRow.btnEnabled = false
        vornWebClient.ecUpdateRequestThread()
    }

    function offerEcDownload() {
        restoreEcUpdatePopupStatus()
        getEcReleaseDescriptionAndNotes()
        ecPopup.open()
    }

    function offerEcUpdate() {
        getEcReleaseDescriptionAndNotes()
        Flow.updateOffer(ecPopup.need(), langSetting.haveEcVer, langSetting)
        ecPopup.open()
    }

    function restoreEcUpdatePopupStatus() {
        Flow.offer(ecPopup.need(), langSetting.haveEcVer, langSetting)
    }

    function getEcReleaseDescriptionAndNotes() {
        console.log("getEcReleaseDescriptionAndNotes: " + currentLang)
        Flow.fillNotes(ecPopup.need(), vornWebClient, "Ec", currentLang)
    }

    function ecCheckResult(result) {
        if (result === 0 || result === 2 || result === 1 || result === 3)
            isEcUpdate = checkResult(ecRow, ecPopup, result, getEcReleaseDescriptionAndNotes, langSetting.haveEcVer)
    }

    Connections {
        target: vornWebClient

        function onEcFileNameShow(ecFile) {
            card.ecFileName = ecFile
        }
        function onChangeEcUpdateText(ecText) {
            ecRow.versionLine = Flow.fill(langSetting.changeEcDownLoadText, ecText, card.ecCurrentVer)
            card.ecUpdateVer = ecText
        }
        function onEcUpdateResult(result) {
            card.ecCheckResult(result)
        }
        function onEcUpdateRequestErr() {
            card.ecCheckResult(3)
        }
        function onShowEcProgress(ecProgressStr, ecProgressDouble, time) {
            Flow.progress(ecPopup.need(), ecProgressStr, ecProgressDouble, time)
        }
        function onShowEcFileSize(fileSize) {
            ecPopup.need().sizeText = fileSize
        }
        function onEcDownLoadResult(result) {
            card.downloadResult(ecRow, ecPopup, result,
                                Flow.fill(langSetting.changeEcUpdateText, card.ecUpdateVer, card.ecCurrentVer))
        }
        function onChangeBiosUpdateText(biosText) {
            biosRow.versionLine = Flow.fill(langSetting.changeBiosDownLoadText, biosText, card.biosCurrentVer)
            card.biosUpdateVer = biosText
        }
        function onShowBiosUpdateVersion(biosVerFileName) {
            card.biosFileName = biosVerFileName
        }
        function onBiosUpdateResult(result) {
            card.biosCheckResult(result)
        }
        function onBiosUpdateRequestErr() {
            card.biosCheckResult(3)
        }
        function onShowBiosProgress(biosProgressStr, biosProgressDouble, time) {
            Flow.progress(biosPopup.need(), biosProgressStr, biosProgressDouble, time)
        }
        function onShowBiosFileSize(fileSize) {
            biosPopup.need().sizeText = fileSize
        }
        function onBiosDownLoadResult(result) {
            card.downloadResult(biosRow, biosPopup, result,
                                Flow.fill(langSetting.changeBiosUpdateText, card.biosUpdateVer, card.biosCurrentVer))
        }
        function onStopProgressBar(stopType) {
            if (stopType === "ec")
                ecRow.stopChecking()
            else if (stopType === "bios")
                biosRow.stopChecking()
        }
    }

    Connections {
        target: pipeClient

        // Windows has not restarted after the flash was handed over: it will now.
        function onEcWriteIniFailed() {
            ecPopup.close()
            ecUpdateFailed.open()
            ecRow.btnEnabled = false
        }
        // The service kept the EC, or did not answer in time: no flash runs
        // and nothing restarts, so every row is as before the click and the
        // downloaded package is offered again.
        function onEcUpdateRefused() {
            ecPopup.close()
            ecUpdateFailed.open()
            card.isBiosOrEcUpdating = card.updatingBeforeEcHandOver
        }
    }

    // ---- BIOS row ----

    function checkBios() {
        startCheck(biosRow)
        vornWebClient.biosUpdateRequestThread()
    }

    function offerBiosDownload() {
        restoreBiosUpdatePopupStatus()
        getBiosReleaseDescriptionAndNotes()
        biosPopup.open()
    }

    function offerBiosUpdate() {
        getBiosReleaseDescriptionAndNotes()
        Flow.updateOffer(biosPopup.need(), langSetting.haveBiosVer, langSetting)
        biosPopup.open()
    }

    function restoreBiosUpdatePopupStatus() {
        Flow.offer(biosPopup.need(), langSetting.haveBiosVer, langSetting)
    }

    function getBiosReleaseDescriptionAndNotes() {
        Flow.fillNotes(biosPopup.need(), vornWebClient, "Bios", currentLang)
    }

    function biosCheckResult(result) {
        if (result === 0 || result === 2 || result === 1 || result === 3)
            isBiosUpdate = checkResult(biosRow, biosPopup, result, getBiosReleaseDescriptionAndNotes, langSetting.haveBiosVer)
    }

    // A BIOS flash that an earlier start left running: no row offers an
    // update while it runs, as while one of this start runs; its result is
    // not known here, so once it has ended the row is as at the start.
    function showBiosFlashLeftRunning(running) {
        isBiosOrEcUpdating = running
        biosRow.versionLine = running ? Qt.binding(() => langSetting.biosUpdateing)
                                      : Qt.binding(() => langSetting.currentVersion + card.biosCurrentVer)
    }

    // The program's window goes once the full-screen window has drawn its
    // first frame: a window mapped before it has drawn shows black.
    function openBiosUpdateWindow() {
        const component = Qt.createComponent("../window/BiosUpdateing.qml")
        win = component.createObject(mainWindow)
        win.firstFrameDrawnChanged.connect(() => mainWindow.visible = false)
        win.show()
    }

    Connections {
        target: otaUpdater

        function onBiosFlashLeftRunningChanged() {
            card.showBiosFlashLeftRunning(otaUpdater.biosFlashLeftRunning)
        }

        // 1: flashed, the machine restarts; 0: failed, or the utility ended
        // without a verdict: the download is offered again.
        function onBiosUpdateResultNotify(result) {
            if (result !== 0 && result !== 1)
                return
            const flashed = result === 1
            biosRow.btnText = flashed ? langSetting.checkUpdate : langSetting.downLoad
            biosRow.btnEnabled = !flashed
            biosRow.hoverOn = !flashed
            card.isBiosUpdate = !flashed
            biosRow.btnBack = flashed ? "#BBBFC3" : "#1E95D4"
            mainWindow.visible = true
            if (card.win)
                card.win.close()
            biosPopup.close()
            if (!flashed)
                biosUpdateEorrorPopup.open()
        }
    }

    Connections {
        target: appInfo

        function onChangeLanguageToQml() {
            card.relabel(ecRow, [ecRow, winRow],
                         [card.chineseEcDownLoad, card.englishEcDownLoad, card.japaneseEcDownLoad, card.koreanEcDownLoad],
                         [card.chineseEcUpdate, card.englishEcUpdate, card.japaneseEcUpdate, card.koreanEcUpdate],
                         langSetting.changeEcDownLoadText, langSetting.changeEcUpdateText, card.ecUpdateVer, card.ecCurrentVer)
            card.relabel(biosRow, [biosRow],
                         [card.chineseBiosDownLoad, card.englishBiosDownLoad, card.japaneseBiosDownLoad, card.koreanBiosDownLoad],
                         [card.chineseBiosUpdate, card.englishBiosUpdate, card.japaneseBiosUpdate, card.koreanBiosUpdate],
                         langSetting.changeBiosDownLoadText, langSetting.changeBiosUpdateText, card.biosUpdateVer, card.biosCurrentVer)
        }
    }
}
