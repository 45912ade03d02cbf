import QtQuick
import "fontRule.js" as FontRule
import "updateFlow.js" as Flow

// The firmware card of the accessory pages: the accessory's firmware
// version, and its check, download and update through the main window's
// mcuPopup, made at the first result that fills it (need()). Each accessory
// page places one; all of them follow the same signals, so they change in
// step. The state is the button's text.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property bool expand: false
    property bool hasUpdate: false

    readonly property UpdateButtonTexts buttonTexts: UpdateButtonTexts {}
    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    width: recWidth
    height: expand ? 147 : 70

    Rectangle {
        width: card.recWidth
        height: card.height
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: "#E8E6E2"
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
            source: "../Resources/fireware.svg"
        }

        Image {
            x: 22
            y: 20
            width: 24
            height: 24
            sourceSize.width: 24
            sourceSize.height: 24
            source: "../Resources/updatable.svg"
            visible: card.hasUpdate
        }

        Text {
            id: mcuLabel
            x: 60
            y: 25
            text: langSetting.mcuVer
            textFormat: Text.RichText
            font.pixelSize: 14
            font.weight: Font.Normal
            font.family: card.fontFamily
            color: "#333333"
        }

        Text {
            id: mcuVersionText
            objectName: "mcuVersionText"
            x: 330
            y: 27
            text: typeof MCUVER !== "undefined" && MCUVER !== null ? MCUVER : ""
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.Normal
            font.family: card.fontFamily
            color: "#333333"
        }

        Image {
            x: 391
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

    FirmwareUpdateRow {
        id: mcuUpdateExpander
        objectName: "mcuUpdateExpander"
        x: 2
        y: card.recHeigh + 2
        width: card.recWidth - 4
        visible: card.expand
        firmware: false
        titleY: 26
        buttonY: 18
        title: ""
        isUpdate: card.hasUpdate
        btnText: langSetting.checkUpdate
        btnEnabled: isEcPowerModeEnable
        btnTextColor: isEcPowerModeEnable ? "#333333" : "#7E7E7E"
        btnWidth: BTNWIDTH
        onClicked: userOpened = false
        onButtonClicked: card.buttonClicked()
        Component.onCompleted: console.log("DockMenuExpander load---")
    }

    function buttonClicked() {
        const text = mcuUpdateExpander.btnText
        console.log("mcuUpdateBtn userOpened: " + text)
        userOpened = false
        if (text === langSetting.checkUpdate) {
            if (isConnect === 1) {
                mcuUpdateExpander.startChecking()
                mcuUpdateExpander.btnTextColor = "#FEFEFE"
                mcuUpdateExpander.hoverOn = false
                vornWebClient.sendMcuUpdateRequest()
            } else {
                noNetWorkPopup.open()
            }
        } else if (text === langSetting.downLoad) {
            if (isConnect === 1) {
                restoreMcuUpdatePopupStatus()
                getReleaseDescriptionAndNotes()
                mcuPopup.open()
            } else {
                noNetWorkPopup.open()
            }
        } else if (text === langSetting.updateNow) {
            getReleaseDescriptionAndNotes()
            Flow.updateOffer(mcuPopup.need(), langSetting.haveMcuVer, langSetting)
            mcuPopup.open()
        }
    }

    function restoreMcuUpdatePopupStatus() {
        Flow.offer(mcuPopup.need(), langSetting.haveMcuVer, langSetting)
    }

    function getReleaseDescriptionAndNotes() {
        Flow.fillNotes(mcuPopup.need(), vornWebClient, "Mcu", currentLang)
    }

    function showCheck() {
        mcuUpdateExpander.btnText = langSetting.checkUpdate
        mcuUpdateExpander.btnTextColor = "#333333"
        mcuUpdateExpander.btnBack = "#FEFEFE"
        hasUpdate = false
    }

    // A failed update: the downloaded firmware is offered again.
    function updateFailed() {
        mcuUpdateExpander.btnEnabled = true
        mcuUpdateExpander.btnBack = "#1E95D4"
        mcuUpdateExpander.hoverOn = true
        hasUpdate = true
        mcuUpdateExpander.titleVisible = true
        mcuPopup.need().updateTimerStatus = false
        mcuUpdateEorrorPopup.open()
        mcuPopup.close()
        mcuUpdateExpander.btnText = langSetting.updateNow
    }

    Connections {
        target: pipeClient

        function onMcuUpdateRequestResult() {
            mcuVersionText.text = pipeClient.getMcuVer()
        }
        function onChangeMcuVerText(mcuVer) {
            console.log("onChangeMcuVerText mcuVer: " + mcuVer)
            mcuUpdateExpander.hoverOn = true
            mcuUpdateExpander.btnEnabled = true
            mcuVersionText.text = mcuVer
        }
        // The service would not enter the update mode: the updater reports
        // nothing then, so this is the update's failure.
        function onMcuUpdateResultNotify(result) {
            console.log("mcu update mode refused: " + result)
            card.updateFailed()
        }
    }

    Connections {
        target: vornWebClient

        function onStopProgressBar(stopType) {
            if (stopType === "mcu")
                mcuUpdateExpander.stopChecking()
        }
        function onMcuUpdateResult(result) {
            if (result === 1 || result === 3) {
                card.showCheck()
                mcuUpdateExpander.btnEnabled = true
                mcuUpdateExpander.hoverOn = true
                mcuUpdateExpander.titleVisible = false
                if (result === 1)
                    noUpdatePopup.open()
            } else if (result === 0 || result === 2) {
                mcuUpdateExpander.btnText = langSetting.downLoad
                mcuUpdateExpander.btnBack = "#1E95D4"
                mcuUpdateExpander.btnTextColor = "#FFFFFF"
                mcuUpdateExpander.btnEnabled = true
                mcuUpdateExpander.hoverOn = true
                card.hasUpdate = true
                card.getReleaseDescriptionAndNotes()
                Flow.found(mcuPopup.need(), langSetting.haveMcuVer)
                if (result === 0)
                    mcuPopup.open()
            }
        }
        function onMcuUpdateRequestErr() {
            card.showCheck()
            mcuUpdateExpander.hoverOn = true
            mcuUpdateExpander.btnEnabled = true
        }
        function onMcuTextShow(mcuVersion) {
            mcuUpdateExpander.title = mcuVersion
            mcuUpdateExpander.titleVisible = true
            mcuFileName = mcuVersion
        }
        function onShowMcuUpdateVersion(mcuVer) {
            mcuUpdateVer = mcuVer
            console.log("has mcu update: " + mcuVer)
        }
        function onShowMcuProgress(mcuProgressStr, mcuProgressDouble, time) {
            Flow.progress(mcuPopup.need(), mcuProgressStr, mcuProgressDouble, time)
        }
        function onShowMcuFileSize(fileSize) {
            console.log(fileSize)
            mcuPopup.need().sizeText = fileSize
        }
        function onMcuDownLoadResult(result) {
            if (result === 0) {
                Flow.downloaded(mcuPopup.need(), langSetting)
                mcuUpdateExpander.btnText = langSetting.updateNow
            } else {
                mcuPopup.close()
                downLoadPackageFailed.open()
            }
        }
    }

    Connections {
        target: otaUpdater

        function onStopProgressBar() {
            mcuUpdateExpander.stopChecking()
        }
        function onMcuUpdateResultNotify(result) {
            if (graphicsMcuUpdateGivenUp) {
                console.log("mcu update result after the update was given up: " + result)
                return
            }
            if (result === 0) {
                card.updateFailed()
            } else if (result === 1) {
                card.hasUpdate = false
                mcuUpdateExpander.btnEnabled = false
                card.showCheck()
                mcuUpdateExpander.title = ""
                mcuPopup.need().updateTimerStatus = false
                mcuPopup.close()
            }
        }
    }

    Connections {
        target: appInfo

        function onChangeLanguageToQml() {
            console.log(mcuUpdateExpander.btnText)
            mcuUpdateExpander.btnText = card.buttonTexts.inLanguage(mcuUpdateExpander.btnText, langSetting)
            if (mcuLabel.text === "固件版本")
                mcuUpdateExpander.btnWidth = 90
            else if (["Firmware Version", "ﾌｧｰﾑｳｪｱﾊﾞｰｼﾞｮﾝ", "펌웨어 버전"].includes(mcuLabel.text))
                mcuUpdateExpander.btnWidth = 120
        }
    }
}
