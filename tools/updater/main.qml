import QtQuick 2.15
import QtQuick.Window 2.15

// The update tool's only window: a picture, the request not to close it, and
// the progress, which follows the worker and creeps forward between its values.
Window {
    id: window
    width: 1100
    height: 670
    visible: true
    title: "VornUpdateTool"
    color: "#F2F3F4"

    property int displayedProgress: 0
    property int animDuration: 500
    property real fullWidth: outUpdateRec.width - 14

    readonly property string localeName: Qt.locale().name
    readonly property string textFamily: localeName.startsWith("ko") ? "Malgun Gothic" : "Microsoft YaHei"

    Behavior on displayedProgress {
        NumberAnimation { duration: window.animDuration }
    }

    function noticeText() {
        if (localeName.startsWith("zh"))
            return "升级中，请勿关闭本窗口"
        if (localeName.startsWith("ja"))
            return "アップグレード中はこのウィンドウを閉じないでください"
        if (localeName.startsWith("ko"))
            return "업데이트 중입니다. 이 창을 닫지 마세요."
        return "Upgrading, please do not close this window."
    }

    Image {
        id: appUpdateImage
        width: 140
        height: 140
        y: 180
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/updateing.svg"
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    Text {
        id: appUpdateText
        objectName: "appUpdateText"
        y: 386
        anchors.horizontalCenter: parent.horizontalCenter
        wrapMode: Text.Wrap
        text: window.noticeText()
        font.family: window.textFamily
        font.pixelSize: 30
        font.weight: Font.Normal
        color: "#333333"
    }

    Text {
        id: progressText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: outUpdateRec.top
        anchors.bottomMargin: 10
        text: window.displayedProgress + "%"
        font.family: window.textFamily
        font.pixelSize: 28
        color: "#333333"
    }

    Rectangle {
        id: outUpdateRec
        width: 804
        height: 40
        y: 565
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 20
        color: "#D8D8D8"

        Rectangle {
            id: inUpdateRec
            x: 7
            y: 5
            height: 30
            width: window.fullWidth * window.displayedProgress / 100
            radius: 20
            color: "#1E95D4"
        }
    }

    Timer {
        id: autoIncrementTimer
        objectName: "autoIncrementTimer"
        interval: 1000
        repeat: true
        running: false
        onTriggered: {
            if (window.displayedProgress < 90) {
                window.animDuration = 1000
                window.displayedProgress = window.displayedProgress + 1
            } else {
                stop()
            }
        }
    }

    Connections {
        target: appUpdater
        function onProgressUpdated(progress) {
            console.log("update progress: " + progress)
            if (progress === 95) {
                window.animDuration = 1000
                window.displayedProgress = 95
                autoIncrementTimer.stop()
            } else if (progress === 99) {
                window.animDuration = 500
                window.displayedProgress = 99
            } else {
                window.animDuration = 500
                window.displayedProgress = progress
                if (progress >= 35 && progress < 90 && !autoIncrementTimer.running)
                    autoIncrementTimer.start()
            }
        }
    }

    // In the middle of the primary screen (the first of the screens). Only
    // the whole desktop's available size is known here, which on one screen
    // is that screen's available area.
    Component.onCompleted: {
        const primary = Qt.application.screens[0]
        x = primary.virtualX + (Math.min(primary.width, primary.desktopAvailableWidth) - width) / 2
        y = primary.virtualY + (Math.min(primary.height, primary.desktopAvailableHeight) - height) / 2
    }
}
