import QtQuick

// The PC's battery as Windows reports it through the power manager.
BatteryLevelBase {
    id: batteryLevelComponent

    property int powerAdapterStatus: 0
    property int batteryLevelStatus: 0

    signal batteryStatusChanged()

    onBatteryStatusChanged: redraw(powerAdapterStatus, batteryLevelStatus)

    Component.onCompleted: {
        powerAdapterStatus = powerManager.getPowerAdapterStatusFirst()
        batteryLevelStatus = powerManager.getBatteryLevelFirst()
        console.log("battery level component completed , powerAdapterStatus : " + powerAdapterStatus
                    + ", batteryLevelStatus : " + batteryLevelStatus)
        redraw(powerAdapterStatus, batteryLevelStatus)
    }

    Connections {
        target: powerManager
        function onPowerAdapterConnected() {
            batteryLevelComponent.powerAdapterStatus = 1
            batteryLevelComponent.batteryStatusChanged()
            console.log("power adapter has connected.")
        }
        function onPowerAdapterRemoved() {
            batteryLevelComponent.powerAdapterStatus = 0
            batteryLevelComponent.batteryStatusChanged()
            console.log("power adapter has removed.")
        }
        function onBatteryLevelChanged(batteryLevelPercent) {
            batteryLevelComponent.batteryLevelStatus = batteryLevelPercent
            batteryLevelComponent.batteryStatusChanged()
            console.log("battery level has changed : " + batteryLevelComponent.batteryLevelStatus
                        + " with powerAdapterStatus : " + batteryLevelComponent.powerAdapterStatus)
        }
    }
}
