import QtQuick

// What the PC does when its power adapter is removed: run on, sleep or
// hibernate, held by Windows as the sleep-button action. A different pick is
// applied only after confirmation; changes made elsewhere are taken over
// within a second.
DropdownBase {
    id: powerDropdown

    property int previousIndex: -1
    property bool initialized: false
    property bool isSettingProgrammatically: false
    // The power manager's last report while the confirmation was open: No,
    // and Yes when Windows refuses the pick, take it over, so that the card
    // never shows a choice Windows left.
    property bool reportWaiting: false
    property int waitingReport: -1

    width: 128
    height: 32
    anchors.right: parent.right
    anchors.rightMargin: 22
    anchors.verticalCenter: parent.verticalCenter
    model: [langSetting.batteryPowered, langSetting.sleep, langSetting.hibernate]

    // Turning the display off keeps the PC running on its battery.
    function shownIndex(behaviorIndex) {
        return behaviorIndex === 4 ? 0 : behaviorIndex
    }

    function takeOver(behaviorIndex) {
        isSettingProgrammatically = true
        currentIndex = shownIndex(behaviorIndex)
        previousIndex = currentIndex
        powerManager.setIndex(currentIndex)
        isSettingProgrammatically = false
    }

    Component.onCompleted: {
        currentIndex = shownIndex(powerManager.getCurrentBehaviorIndex())
        previousIndex = currentIndex
        initialized = true
        powerManager.setIndex(currentIndex)
    }

    onActivated: function(index) {
        console.log("You selected: " + index)
        if (currentIndex !== previousIndex && initialized && !isSettingProgrammatically)
            confirmDialog.open()
    }

    Connections {
        target: powerDropdown.popup
        function onOpened() { userOpened = false }
    }

    Connections {
        target: powerManager
        function onPowerSchemeBehaviorChanged(behaviorIndex) {
            if (confirmDialog.itemVisible) {
                powerDropdown.reportWaiting = true
                powerDropdown.waitingReport = behaviorIndex
                return
            }
            powerDropdown.takeOver(behaviorIndex)
        }
    }

    Connections {
        target: appInfo
        function onChangeLanguageToQml() {
            console.log("powerDropdown has received signal when change language.=====-----=====")
            powerDropdown.currentIndex = powerDropdown.previousIndex
        }
    }

    Deferred {
        id: confirmDialog

        sourceComponent: PowerConfirmDialog {
            hint: langSetting.powerPopupText
            onYesClicked: {
                const index = powerDropdown.currentIndex
                if (index >= 0 && index <= 2) {
                    if (powerManager.setPowerManager(index)) {
                        console.log("has set no power behavior to " + index + ".")
                    } else {
                        powerDropdown.currentIndex = powerDropdown.reportWaiting
                            ? powerDropdown.shownIndex(powerDropdown.waitingReport) : powerDropdown.previousIndex
                        console.log("set no power behavior failed, now currentTndex is " + powerDropdown.currentIndex + ".")
                    }
                }
                powerDropdown.reportWaiting = false
                powerDropdown.previousIndex = powerDropdown.currentIndex
                powerManager.setIndex(powerDropdown.currentIndex)
            }
            onNoClicked: {
                if (powerDropdown.reportWaiting) {
                    powerDropdown.reportWaiting = false
                    powerDropdown.takeOver(powerDropdown.waitingReport)
                } else {
                    powerDropdown.currentIndex = powerDropdown.previousIndex
                }
            }
        }
    }
}
