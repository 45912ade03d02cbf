import QtQuick
import "fontRule.js" as FontRule

// The smart-charging card: a description and a switch. A click sends the new
// state to the service and locks the switch until the service answers or the
// pipe client's shared reset timer runs out; the answer decides the position.
Item {
    id: smartChargingRec

    property int recWidth: 436
    property bool setSmartChargingFlag: true
    property bool previousSmartChargeSelected: false

    width: recWidth
    height: smartChargeRec.height
    implicitWidth: width
    implicitHeight: height

    Component.onCompleted: console.log("smart charge rec completed.")

    Connections {
        target: pipeClient
        function onSetSmartChargingResultSignal(setSmartChargingResult) {
            console.log("Smart charging status is: " + setSmartChargingResult)
            smartChargingRec.setSmartChargingFlag = true
            if (setSmartChargingResult === "ON") {
                smartChargeSwitch.selected = true
                smartChargingRec.previousSmartChargeSelected = true
            } else if (setSmartChargingResult === "OFF") {
                smartChargeSwitch.selected = false
                smartChargingRec.previousSmartChargeSelected = false
            } else {
                smartChargeSwitch.selected = false
                smartChargeSwitch.selected = smartChargingRec.previousSmartChargeSelected
            }
        }
        function onSettingFlagResetSignal() {
            console.log("Smart charging rec has received setting flag reset signal.")
            smartChargingRec.setSmartChargingFlag = true
        }
    }

    Rectangle {
        id: smartChargeRec

        width: smartChargingRec.recWidth
        height: smartChargeText.height + 30
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            id: smartChargeImg
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "../Resources/smartBattery.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        Item {
            id: smartChargeText

            anchors.left: parent.left
            anchors.leftMargin: 60
            anchors.right: parent.right
            anchors.rightMargin: 121
            anchors.verticalCenter: parent.verticalCenter
            height: smartChargeTitleText.height + smartChargeDescriptionText.height + 5

            Text {
                id: smartChargeTitleText
                width: parent.width
                text: langSetting.smartChargeTitleText
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
            }

            Text {
                id: smartChargeDescriptionText
                anchors.top: smartChargeTitleText.bottom
                anchors.topMargin: 2
                width: parent.width
                text: langSetting.smartChargeDescriptionText
                color: "#7E7E7E"
                font.pixelSize: 12
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                wrapMode: Text.WordWrap
            }

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }
        }

        Text {
            id: smartChargeSwitchText
            anchors.right: parent.right
            anchors.rightMargin: 73
            anchors.top: smartChargeSwitch.top
            anchors.topMargin: 1
            text: smartChargeSwitch.selected ? langSetting.openSwitch : langSetting.closeSwitch
            color: "#333333"
            font.pixelSize: 12
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            textFormat: Text.RichText
            verticalAlignment: Text.AlignVCenter

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }
        }

        CustomSwitch {
            id: smartChargeSwitch
            anchors.right: parent.right
            anchors.rightMargin: 23
            anchors.verticalCenter: parent.verticalCenter
            enabled: smartChargingRec.setSmartChargingFlag
            onClicked: {
                const status = selected ? "ON" : "OFF"
                console.log("Smart charging " + status + "!")
                pipeClient.setSmartChargingStatus(status)
                pipeClient.settingFlagReset()
                smartChargingRec.setSmartChargingFlag = false
                userOpened = false
            }
        }
    }
}
