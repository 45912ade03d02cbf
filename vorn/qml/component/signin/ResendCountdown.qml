import QtQuick

// The resend link of a verification code: "Resend" while idle; a click asks
// the owner to send (resend()) and starts a count from 60 down to 0, shown in
// the link, during which it takes no clicks. Only the end of the count and
// stop() end it.
Rectangle {
    id: link

    property alias countdownTimer: countdownTimer
    readonly property bool counting: countdownTimer.running
    property string fontFamily: ""
    property color restColor: "#F2F3F4"
    property color hoverColor: "#DDDDDD"

    signal resend()

    function stop() {
        countdownTimer.stop()
        countdownTimer.remainingSeconds = 60
    }

    width: 260
    height: 20
    radius: 6
    color: repeatMouse.containsMouse && !counting ? hoverColor : restColor

    Text {
        id: repeatText
        objectName: "repeatText"
        anchors.centerIn: parent
        text: link.counting ? langSetting.resendAfterSeconds.arg(countdownTimer.remainingSeconds)
                            : langSetting.resend
        color: link.counting ? "#7E7E7E" : "#1E95D4"
        font.pixelSize: 12
        font.family: link.fontFamily

        MouseArea {
            id: repeatMouse
            objectName: "repeatMouse"
            anchors.fill: parent
            hoverEnabled: true
            enabled: !link.counting
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                link.resend()
                countdownTimer.remainingSeconds = 60
                countdownTimer.start()
            }
        }
    }

    Timer {
        id: countdownTimer
        objectName: "countdownTimer"
        property int remainingSeconds: 60
        interval: 1000
        repeat: true
        onTriggered: {
            if (remainingSeconds > 0)
                --remainingSeconds
            else
                link.stop()
        }
    }
}
