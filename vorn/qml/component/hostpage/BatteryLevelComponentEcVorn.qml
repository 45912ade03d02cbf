import QtQuick

// The PC's battery as the service reads it from the EC, shown while a Zuno
// accessory is attached. It always draws from the charging set: the adapter
// signals keep the status at 1.
BatteryLevelBase {
    id: vornEcBatteryLevelComponent

    property int vornEcPowerAdapterStatus: 0
    property int vornEcBatteryLevelStatus: 0

    signal vornEcBatteryStatusChanged()

    logPrefix: "vorn ec "
    statusName: "vornEcPowerAdapterStatus"

    onVornEcBatteryStatusChanged: redraw(vornEcPowerAdapterStatus, vornEcBatteryLevelStatus)

    function adapterChanged(line) {
        vornEcPowerAdapterStatus = 1
        vornEcBatteryStatusChanged()
        console.log(line)
    }

    Component.onCompleted: {
        vornEcPowerAdapterStatus = 1
        console.log("vorn ec battery level component completed , vornEcPowerAdapterStatus : " + vornEcPowerAdapterStatus
                    + ", vornEcBatteryLevelStatus : " + vornEcBatteryLevelStatus)
    }

    Connections {
        target: pipeClient
        function onVornBatteryNumSignal(num) {
            vornEcBatteryLevelComponent.vornEcBatteryLevelStatus = num
            vornEcBatteryLevelComponent.vornEcBatteryStatusChanged()
            console.log("vorn ec battery level has changed : " + vornEcBatteryLevelComponent.vornEcBatteryLevelStatus
                        + " with vornEcPowerAdapterStatus : " + vornEcBatteryLevelComponent.vornEcPowerAdapterStatus)
        }
    }

    Connections {
        target: powerManager
        function onPowerAdapterConnected() { vornEcBatteryLevelComponent.adapterChanged("vorn ec power adapter has connected.") }
        function onPowerAdapterRemoved() { vornEcBatteryLevelComponent.adapterChanged("vorn ec power adapter has removed.") }
    }
}
