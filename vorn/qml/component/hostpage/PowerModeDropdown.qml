import QtQuick

// The power-mode drop-down of its card: which list it offers and which
// command applies a choice follow from the PC model and its processor. It
// asks before the performance mode, keeps the mode in step with changes of
// the Zuno accessory (mode key, power adapter, attachments) and shows or
// hides its card with the service's reports of the power mode.
DropdownBase {
    id: powerModeDropdown

    property int previousIndex: -1
    property bool isInitializing: false
    property string deviceType: ""
    property string cpuType: ""
    property bool setEcPowerModeFlag: true
    property bool isPressedModeKey: false
    // The position the service last confirmed or reported; a failed answer
    // returns to it.
    property int fallbackIndex: -1
    // The mode words requested and not answered yet. Each answer names its
    // mode and confirms that one; a report that comes meanwhile tells a
    // state from before the pick, so it only becomes the fallback.
    property var waitingRequests: []
    // A report or answer came while Performance waited for confirmation: No
    // shows it, as the field keeps the pick until then.
    property bool confirmedWaiting: false
    // Set once the service has said that the PC keeps no power mode of its
    // own: from then on the service manages the limits, on every list, until
    // a report of the PC's own mode says otherwise.
    property bool hostModeHidden: false
    // On the "P6203" list only the service's report of the PC's own mode
    // tells which command applies; a follow-up request made before it waits
    // for it, as the other command would fail.
    property bool commandKnown: false
    property string deferredMode: ""
    // The accessory last reported: the one attached at the start is a state,
    // only a change is followed.
    property string accessoryType: ""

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
        waitingRequests = waitingRequests.concat([word])
    }

    function setModeToEc() {
        // Only a pick made before the first report is merely recorded.
        const nothingRecorded = previousIndex < 0 && !isInitializing
        if (!nothingRecorded && previousIndex !== currentIndex)
            requestMode(getPowerModeForSelection())
        previousIndex = currentIndex
    }

    function setZunoPowerMode(word) {
        if (!commandKnown) {
            deferredMode = word
            return
        }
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

    function learnCommand() {
        commandKnown = true
        const word = deferredMode
        deferredMode = ""
        if (word !== "")
            setZunoPowerMode(word)
    }

    // The answer to the request of its mode: success confirms that mode,
    // also when the reset timer gave up on it; a failure changed nothing on
    // the service. Either stands for its own request only.
    function takeAnswer(word, succeeded) {
        const named = modeWords.indexOf(word)
        const at = waitingRequests.indexOf(word)
        if (at >= 0)
            waitingRequests = waitingRequests.filter((_, i) => i !== at)
        if (succeeded && named >= 0)
            fallbackIndex = named
        showConfirmed()
        setEcPowerModeFlag = true
    }

    function takeReport(index) {
        fallbackIndex = index
        showConfirmed()
    }

    // The field shows what the service holds once no request waits and no
    // pick waits for confirmation.
    function showConfirmed() {
        if (waitingRequests.length > 0)
            return
        if (confirmDialog.itemVisible) {
            confirmedWaiting = true
            return
        }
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
        commandKnown = deviceType !== "P6203"
        accessoryType = pipeClient.getConnectModelLink()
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
        function onSetEcPowerModeResultSignal(setEcPowerModeResult, powerMode) {
            powerModeDropdown.takeAnswer(powerMode, setEcPowerModeResult === "successed")
        }
        function onSetVornPowerModeResultSignal(data, powerMode) {
            powerModeDropdown.takeAnswer(powerMode, powerModeDropdown.hostModes.indexOf(data) >= 0)
        }
        function onSettingFlagResetSignal() {
            // No answer is awaited any longer.
            powerModeDropdown.waitingRequests = []
            powerModeDropdown.setEcPowerModeFlag = true
        }
        function onGetEcPowerModeFirstResultSignal(firstPowerMode) {
            ecPowerModeStatus = firstPowerMode
            powerModeDropdown.takeReport(powerModeDropdown.getIndexForInitialMode())
            powerModeDropdown.isInitializing = true
            powModeRec.visible = true
        }
        function onGetVornPowerModeResultSignal(data) {
            if (powerModeDropdown.hostModes.indexOf(data) < 0) {
                // A repeated "hide" changes nothing.
                if (!powerModeDropdown.hostModeHidden) {
                    powModeRec.visible = false
                    powerModeDropdown.hostModeHidden = true
                    pipeClient.setEcPowerMode("first")
                    pipeClient.setPowerModeTypeFlag(false)
                }
            } else {
                powerModeDropdown.hostModeHidden = false
                powModeRec.visible = true
                powerModeDropdown.isInitializing = true
                powerModeDropdown.setEcPowerModeFlag = true
                powerModeDropdown.takeReport(powerModeDropdown.modeWords.indexOf(data))
            }
            powerModeDropdown.learnCommand()
        }
        function onChangeAccessoryType(changeType) {
            const changed = powerModeDropdown.accessoryType !== "" && changeType !== powerModeDropdown.accessoryType
            powerModeDropdown.accessoryType = changeType
            if (!changed || deviceInfos.getProductModel() !== "P6203")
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

    Deferred {
        id: confirmDialog

        sourceComponent: PowerConfirmDialog {
            hint: "调整性能模式，可能会有较大的风扇噪音和外壳温度!"
            onYesClicked: {
                // The pick is sent unless the service holds it already.
                if (powerModeDropdown.confirmedWaiting)
                    powerModeDropdown.previousIndex = powerModeDropdown.fallbackIndex
                powerModeDropdown.confirmedWaiting = false
                powerModeDropdown.setModeToEc()
            }
            onNoClicked: {
                if (powerModeDropdown.confirmedWaiting) {
                    powerModeDropdown.confirmedWaiting = false
                    powerModeDropdown.currentIndex = powerModeDropdown.fallbackIndex
                    powerModeDropdown.previousIndex = powerModeDropdown.fallbackIndex
                } else {
                    powerModeDropdown.currentIndex = powerModeDropdown.previousIndex
                }
            }
        }
    }
}
