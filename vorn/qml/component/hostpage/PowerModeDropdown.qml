import QtQuick

// The power-mode drop-down of its card: which list it offers and which
// command applies a choice follow from the PC model and its processor. It
// asks before the performance mode, keeps the mode in step with the Zuno
// accessory (mode key, power adapter, attachments) and shows or hides its
// card with the service's reports of the power mode.
DropdownBase {
    id: powerModeDropdown

    property int previousIndex: -1
    property bool isInitializing: false
    property string deviceType: ""
    property string cpuType: ""
    property bool setEcPowerModeFlag: true
    property bool isPressedModeKey: false
    // previousIndex as it stood before the last request; a failed answer
    // returns to it.
    property int fallbackIndex: -1
    // Set once the service has said that the PC keeps no power mode of its
    // own: from then on the service manages the limits, on every list.
    property bool hostModeHidden: false

    readonly property bool twoEntries: deviceType === "P6201"
    // The words of the service's reports; an entry stands for the word at
    // its position on its list.
    readonly property var hostModes: ["high", "balance", "low"]
    readonly property var modeWords: twoEntries ? ["balance", "low"] : hostModes

    width: 128
    height: 32
    enabled: setEcPowerModeFlag && isEcPowerModeEnable
    popupTop: height - 50
    textColor: isEcPowerModeEnable ? "#333333" : "#7E7E7E"
    model: twoEntries ? [langSetting.equilibriumMode, langSetting.powerSavingMode]
                      : [langSetting.performanceMode, langSetting.equilibriumMode, langSetting.powerSavingMode]

    function getIndexForInitialMode() {
        const mode = ecPowerModeStatus
        if (twoEntries)
            return mode === 0 ? -1 : mode === 1 ? 0 : mode === 2 ? 1 : -3
        return mode === 0 || mode === 1 || mode === 2 ? mode : -2
    }

    function getPowerModeForSelection() {
        return currentIndex >= 0 && currentIndex < modeWords.length ? modeWords[currentIndex] : ""
    }

    // Every request goes out the same way and locks the drop-down until its
    // answer, or until the shared reset timer runs out when none comes.
    function requestMode(word) {
        if (deviceType === "P6203" && !hostModeHidden)
            pipeClient.setVornPowerMode(word)
        else
            pipeClient.setEcPowerMode(word)
        pipeClient.settingFlagReset()
        setEcPowerModeFlag = false
    }

    function setModeToEc() {
        // Only a pick made before the first report is merely recorded.
        const nothingRecorded = previousIndex < 0 && !isInitializing
        if (!nothingRecorded && previousIndex !== currentIndex) {
            fallbackIndex = previousIndex
            requestMode(getPowerModeForSelection())
        }
        previousIndex = currentIndex
    }

    function setZunoPowerMode(word) {
        fallbackIndex = previousIndex
        currentIndex = modeWords.indexOf(word)
        requestMode(word)
    }

    function setZunoPowerModeBalance() {
        setZunoPowerMode("balance")
    }

    function setZunoPowerModeLow() {
        setZunoPowerMode("low")
    }

    function followZunoAdapter() {
        if (powerManager.getPowerAdapterStatusFirst() === 1)
            setZunoPowerModeBalance()
        else
            setZunoPowerModeLow()
    }

    function followZunoAttachedAtReport() {
        if (pipeClient.getConnectModelLink() === "zuno")
            followZunoAdapter()
    }

    function restoreFallback() {
        currentIndex = fallbackIndex
        previousIndex = fallbackIndex
    }

    Component.onCompleted: {
        cpuType = deviceInfos.getProcessor()
        const productModel = deviceInfos.getProductModel()
        if (productModel === "P6201" || productModel === "P6202")
            deviceType = cpuType.endsWith("P") ? "P6201" : "P6202"
        else
            deviceType = "P6203"
        if (productModel === "P6203")
            pipeClient.getVornPowerMode()
    }

    onActivated: function(index) {
        if (!isPressedModeKey && getPowerModeForSelection() === "high") {
            confirmDialog.open()
            return
        }
        isPressedModeKey = false
        if (!isInitializing)
            return
        setModeToEc()
    }

    onDisplayTextChanged: zunoFunctionSetting.setPowerModeChanged(displayText)

    Connections {
        target: powerModeDropdown.popup
        function onOpened() { userOpened = false }
    }

    Connections {
        target: pipeClient
        function onSetEcPowerModeResultSignal(setEcPowerModeResult) {
            if (setEcPowerModeResult === "successed")
                powerModeDropdown.previousIndex = powerModeDropdown.currentIndex
            else
                powerModeDropdown.restoreFallback()
            powerModeDropdown.setEcPowerModeFlag = true
        }
        function onSetVornPowerModeResultSignal(data) {
            if (powerModeDropdown.hostModes.indexOf(data) < 0) {
                powerModeDropdown.restoreFallback()
            } else {
                powerModeDropdown.currentIndex = powerModeDropdown.modeWords.indexOf(data)
                powerModeDropdown.previousIndex = powerModeDropdown.currentIndex
            }
            powerModeDropdown.setEcPowerModeFlag = true
        }
        function onSettingFlagResetSignal() {
            powerModeDropdown.setEcPowerModeFlag = true
        }
        function onGetEcPowerModeFirstResultSignal(firstPowerMode) {
            ecPowerModeStatus = firstPowerMode
            powerModeDropdown.currentIndex = powerModeDropdown.getIndexForInitialMode()
            powerModeDropdown.previousIndex = powerModeDropdown.currentIndex
            powerModeDropdown.isInitializing = true
            powModeRec.visible = true
            powerModeDropdown.followZunoAttachedAtReport()
        }
        function onGetVornPowerModeResultSignal(data) {
            if (powerModeDropdown.hostModes.indexOf(data) < 0) {
                powModeRec.visible = false
                powerModeDropdown.hostModeHidden = true
                pipeClient.setEcPowerMode("first")
                pipeClient.setPowerModeTypeFlag(false)
                return
            }
            powModeRec.visible = true
            powerModeDropdown.isInitializing = true
            powerModeDropdown.setEcPowerModeFlag = true
            powerModeDropdown.currentIndex = powerModeDropdown.modeWords.indexOf(data)
            powerModeDropdown.previousIndex = powerModeDropdown.currentIndex
            powerModeDropdown.followZunoAttachedAtReport()
        }
        function onChangeAccessoryType(changeType) {
            if (deviceInfos.getProductModel() !== "P6203")
                return
            if (changeType === "zuno")
                powerModeDropdown.followZunoAdapter()
            else if (changeType === "dock" || changeType === "graphics" || changeType === "graphicscirra")
                powerModeDropdown.setZunoPowerModeBalance()
        }
    }

    Connections {
        target: powerManager
        function onPowerAdapterConnected() {
            if (deviceInfos.getProductModel() === "P6203" && zunoBtn.visible)
                powerModeDropdown.setZunoPowerModeBalance()
        }
        function onPowerAdapterRemoved() {
            if (deviceInfos.getProductModel() === "P6203" && zunoBtn.visible)
                powerModeDropdown.setZunoPowerModeLow()
        }
    }

    Connections {
        target: zunoFunctionSetting
        function onPowerChangedNext() {
            const next = powerModeDropdown.currentIndex + 1 >= powerModeDropdown.count ? 0 : powerModeDropdown.currentIndex + 1
            powerModeDropdown.isPressedModeKey = true
            powerModeDropdown.currentIndex = next
            powerModeDropdown.activated(next)
            zunoFunctionSetting.updateWindowPopup(powerModeDropdown.getPowerModeForSelection())
        }
    }

    Connections {
        target: appInfo
        function onChangeLanguageToQml() {
            powerModeDropdown.currentIndex = powerModeDropdown.previousIndex
        }
    }

    PowerConfirmDialog {
        id: confirmDialog
        hint: "调整性能模式，可能会有较大的风扇噪音和外壳温度!"
        onYesClicked: powerModeDropdown.setModeToEc()
        onNoClicked: powerModeDropdown.currentIndex = powerModeDropdown.previousIndex
    }
}
