import QtQuick
import QtQuick.Controls.Basic

// The brightness of the Zuno accessory's light, 10 to 100 in steps of 10.
// Letting go of the slider sends its level when it differs from the one sent
// or shown last. The card follows the levels the service reports, except
// from a send until the service reports the level sent: other reports then
// are older than the user's choice. The service reports only changes, so a
// level the accessory already had brings no report; after a short wait the
// card follows reports again.
ZunoSettingRowCard {
    id: card

    // The level sent last, or the level reported last while following.
    property int preLedValue: 0
    // Reports are followed: from the start, from the report of the level
    // sent, and once the wait after a send has run out.
    property bool isSettingLedValue: true
    property alias brightnessSlider: brightnessSlider
    property alias followFallback: followFallback

    iconSource: "../Resources/Zuno/ZunoSettingBrightness.svg"
    title: langSetting.ZunoFunctionLight

    Timer {
        id: followFallback
        interval: 3000
        onTriggered: {
            console.log("ZunoSettingExpBrightnessRec: no report of " + card.preLedValue + ", following reports again")
            card.isSettingLedValue = true
        }
    }

    Connections {
        target: pipeClient
        function onZunoLedLightSignal(lightNum) {
            if (brightnessSlider.pressed) {
                console.log("ZunoSettingExpBrightnessRec: report " + lightNum + " dropped while pressed")
                return
            }
            const level = lightNum === 0 ? 10 : lightNum
            if (level === card.preLedValue) {
                card.isSettingLedValue = true
                followFallback.stop()
            }
            if (!card.isSettingLedValue) {
                console.log("ZunoSettingExpBrightnessRec: report " + level + " dropped, waiting for " + card.preLedValue)
                return
            }
            console.log("ZunoSettingExpBrightnessRec: report " + level + " shown")
            card.preLedValue = level
            brightnessSlider.value = level
        }
    }

    CustomSlider {
        id: brightnessSlider
        objectName: "brightnessSlider"
        anchors.right: parent.right
        anchors.rightMargin: 30
        from: 10
        to: 100
        stepSize: 10
        value: 50
        snapMode: Slider.SnapAlways
        focusPolicy: Qt.NoFocus

        // The level under x (0 at the slider's left edge), on the steps.
        function valueForPosition(px) {
            if (width <= 0)
                return value
            const ratio = Math.max(0, Math.min(1, px / width))
            const raw = 10 + ratio * 90
            const stepped = 10 + 10 * Math.floor((raw - 10) / 10 + 0.5)
            return Math.max(10, Math.min(100, stepped))
        }

        onValueChanged: console.log(new Date().toISOString() + " ZunoSettingExpBrightnessRec value: " + value)

        onPressedChanged: {
            if (pressed || value === card.preLedValue)
                return
            console.log("ZunoSettingExpBrightnessRec: send " + value)
            pipeClient.setZunoLedLight(value)
            card.preLedValue = value
            card.isSettingLedValue = false
            followFallback.restart()
        }

        // Takes every press, the handle's included, and keeps it, so that a
        // drag moves the slider and never the settings column.
        MouseArea {
            id: clickArea
            objectName: "clickArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            preventStealing: true

            onPressed: function(mouse) {
                brightnessSlider.value = brightnessSlider.valueForPosition(mouse.x)
                brightnessSlider.pressed = true
            }
            onPositionChanged: function(mouse) {
                if (!pressed)
                    return
                const level = brightnessSlider.valueForPosition(mouse.x)
                if (level !== brightnessSlider.value) {
                    brightnessSlider.value = level
                    brightnessSlider.pressed = true
                }
            }
            onReleased: brightnessSlider.pressed = false
            onCanceled: brightnessSlider.pressed = false
        }
    }
}
