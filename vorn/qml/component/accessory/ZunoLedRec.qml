import QtQuick
import QtQuick.Controls.Basic

// The brightness of the Zuno accessory's LED: a slider from 5 to 100 whose
// release sends the level and locks the slider until the service reports the
// accessory's level. When no report comes (the level did not change, or the
// service is away) the card asks for the level once after a short wait and
// unlocks the slider.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property alias brightnessSlider: brightnessSlider
    property alias reportFallback: reportFallback

    width: recWidth
    height: zunoLedRec.height
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        id: zunoLedRec

        width: card.recWidth
        height: card.recHeigh
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Component.onCompleted: {
            console.log("zuno led rec completed.")
            pipeClient.getZunoLedLight()
        }

        Connections {
            target: pipeClient
            function onZunoLedLightSignal(lightNum) {
                console.log("received zuno led light: " + lightNum)
                reportFallback.stop()
                brightnessSlider.value = lightNum === 0 ? 5 : lightNum
                brightnessSlider.enabled = true
            }
            function onZunoLedLightTestSignal() {
                console.log("received click to change light")
                const next = brightnessSlider.value + 10
                brightnessSlider.value = next > 100 ? 5 : next
            }
        }

        Timer {
            id: reportFallback
            interval: 3000
            onTriggered: {
                pipeClient.getZunoLedLight()
                brightnessSlider.enabled = true
            }
        }

        Image {
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 15
            source: "../Resources/Zuno/zunoLed.svg"
            sourceSize.width: 20
            sourceSize.height: 15
        }

        CardText {
            x: 60
            y: 25
            text: langSetting.zunoLedLight
            font.pixelSize: 14
        }

        Slider {
            id: brightnessSlider
            objectName: "brightnessSlider"
            anchors.right: parent.right
            anchors.rightMargin: 60
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            focusPolicy: Qt.NoFocus
            from: 5
            to: 100
            stepSize: 5
            snapMode: Slider.SnapAlways
            value: 50
            onPressedChanged: {
                if (pressed)
                    return
                console.log("zuno led light: " + value)
                pipeClient.setZunoLedLight(String(value))
                enabled = false
                reportFallback.restart()
            }
        }

        CardText {
            objectName: "zunoLedNumText"
            anchors.right: parent.right
            anchors.rightMargin: 35
            anchors.verticalCenter: parent.verticalCenter
            text: brightnessSlider.value
            font.pixelSize: 12
        }
    }

}
