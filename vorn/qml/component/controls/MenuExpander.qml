import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The host PC page's scrolling column of cards, 436 wide, each hidden card
// taking no room. The power-mode card shows itself once the service reports
// a power mode of the PC.
Item {
    id: menuItem

    Component.onCompleted: {
        const vornBrio = deviceInfos.isDeviceVornBrio()
        if (vornBrio === 1) {
            console.log("getProductType new: productName:" + "Vorn Brio")
            driverListRec.visible = false
        }
        console.log("getProductType new: productName:" + vornBrio)
    }

    ScrollView {
        id: scrollView

        objectName: "scrollView"
        anchors.fill: parent
        clip: true

        GridLayout {
            id: update

            objectName: "cardColumn"
            width: scrollView.width - 30
            columns: 1
            columnSpacing: 3

            DeviceInfoRec { id: deviceInfoRec; objectName: "deviceInfoRec" }
            NoPowerModeRec { id: noPowModeRec; objectName: "noPowModeRec" }
            PowerModeRec { id: powModeRec; objectName: "powModeRec"; visible: false }
            SmartChargingRec { id: smartChargingRec; objectName: "smartChargingRec" }
            DriverListRec { id: driverListRec; objectName: "driverListRec" }
            DeviceUpdateRec { id: deviceUpdateRec; objectName: "deviceUpdateRec" }
            HelpSupportRec { id: helpSupportRec; objectName: "helpSupportRec" }
        }
    }
}
