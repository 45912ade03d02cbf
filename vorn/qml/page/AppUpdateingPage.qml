import QtQuick
import "../component/fontRule.js" as FontRule

// Covers the main window while the program hands itself to the updater: a
// picture, the request not to close the window, and a bar that shows
// activity, not progress.
Rectangle {
    id: appUpdateingPage

    property bool timerRunning: false

    anchors.fill: parent
    color: "#F2F3F4"

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        width: 140
        height: 140
        source: "../Resources/updateing.svg"
        sourceSize.width: width
        sourceSize.height: height
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 416
        width: parent.width - 80
        text: langSetting.appUpdateText
        color: "#333333"
        font.pixelSize: 36
        font.family: FontRule.family(langSetting.loadDate)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        id: outUpdateRec

        anchors.horizontalCenter: parent.horizontalCenter
        y: 595
        width: 804
        height: 40
        radius: 20
        color: "#D8D8D8"

        Rectangle {
            id: inUpdateRec

            x: 7
            y: 5
            width: 0
            height: 30
            radius: 20
            color: "#1E95D4"
        }
    }

    // One pixel per trigger up to 7 px short of the track's end, then again
    // from nothing.
    Timer {
        id: checkUpdateTimer

        interval: 1
        repeat: true
        running: appUpdateingPage.timerRunning
        onTriggered: {
            if (inUpdateRec.width < outUpdateRec.width - 14)
                inUpdateRec.width += 1
            else
                inUpdateRec.width = 0
        }
    }
}
