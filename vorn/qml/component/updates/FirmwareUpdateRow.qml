import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// One row of the device update card: a title, the version line, the button
// whose text is the row's state, and the strip that runs along the bottom
// while a check is under way. The card's flows set its looks.
Item {
    id: row

    property string title: ""
    property alias versionLine: verText.text
    property alias btnText: updateBtn.text
    property alias btnTextColor: updateBtn.labelColor
    property alias btnBack: updateBtn.backColor
    property alias btnEnabled: updateBtn.enabled
    property alias btnWidth: updateBtn.width
    // The hover area colours the background only while on.
    property bool hoverOn: true
    // The blue colouring of a known update.
    property bool isUpdate: false
    property int titleY: 17
    property alias titleVisible: titleText.visible
    property real buttonY: firmware ? (height - 32) / 2 : 19
    // The version line and the checking strip belong to the firmware rows.
    property bool firmware: true
    readonly property bool checking: stripTimer.running

    signal clicked()
    signal buttonClicked()

    width: 432
    height: firmware ? 17 + titleText.height + verText.height + 17 : 70

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    function startChecking() {
        stripTimer.start()
    }

    function stopChecking() {
        stripTimer.stop()
        strip.width = 0
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }

    Text {
        id: titleText
        x: 60
        y: row.titleY
        width: 436 - 60 - 10 - updateBtn.width - 30
        text: row.title
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 12
        font.weight: Font.Normal
        font.family: row.fontFamily
        color: "#333333"
    }

    Text {
        id: verText
        x: 60
        y: 35
        width: 436 - 60 - 10 - updateBtn.width - 30
        visible: row.firmware
        font.pixelSize: 12
        font.weight: Font.Light
        font.family: row.fontFamily
        color: "#333333"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Button {
        id: updateBtn
        objectName: "updateBtn"

        property color backColor: "#FEFEFE"
        property color labelColor: "#333333"

        anchors.right: parent.right
        anchors.rightMargin: 30
        y: row.buttonY
        height: 32
        padding: 0
        hoverEnabled: false
        onClicked: row.buttonClicked()

        background: Rectangle {
            radius: 5
            color: updateBtn.backColor
            border.color: "#E8E6E2"
            border.width: 1

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: row.hoverOn
                cursorShape: Qt.PointingHandCursor
                onEntered: updateBtn.backColor = row.checking ? "#BBBFC3" : row.isUpdate ? "#3DA5D9" : "#EEF2F4"
                onExited: updateBtn.backColor = row.checking ? "#BBBFC3" : row.isUpdate ? "#1E95D4" : "#FEFEFE"
            }
        }

        contentItem: Text {
            text: updateBtn.text
            color: updateBtn.labelColor
            font.pixelSize: 12
            font.family: row.fontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: strip
        objectName: "strip"
        anchors.bottom: parent.bottom
        width: 0
        height: 4
        color: "#1E95D4"
    }

    Timer {
        id: stripTimer
        interval: 1
        repeat: true
        onTriggered: strip.width = strip.width < row.width ? strip.width + 1 : 0
    }
}
