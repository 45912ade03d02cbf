import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The one dialog through which an update of the application, the BIOS, the
// EC or an accessory's firmware is downloaded and installed. It holds no
// update logic: its owner fills the texts and switches the visible parts;
// the pop-up emits the clicks of its kind and cancels a running download
// itself after asking.
Popup {
    id: updatePopup

    property string deviceType: ""
    property string titleInput: ""
    property string versionInput: ""
    property string descriptionText: ""
    property string noteText: ""
    property string downLoadTitleInput: ""
    property string progressText: "0%"
    property string sizeText: "...."
    property int downLoadWidth: 0
    property string isLoadingText: ""
    property string packageNameText: ""
    property bool downLoadVisible: true
    property bool cancelVisible: true
    property bool loadingLineVisible: false
    property bool loadingTitleVisible: false
    property bool progressTitleVisible: false
    property bool sizeVisible: false
    property bool progressBarVisible: false
    property bool downLoadProgressVisible: false
    property bool isLoadingVisible: false
    property bool cancelDownLoadVisible: false
    property bool packageImgVisible: false
    property bool packageNameVisible: false
    property bool updateVisible: false
    property bool updateingBarVisible: false
    property bool updateProgressVisible: false
    property bool updateTimerStatus: false

    signal mcuDownLoadClick()
    signal mcuUpdateClick()
    signal ecDownLoadClick()
    signal ecUpdateClick()
    signal biosDownLoadClick()
    signal biosUpdateClick()
    signal appDownLoadClick()
    signal appUpdateClick()

    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    width: 500
    height: 580
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    Overlay.modal: Rectangle {
        color: "#88000000"
    }

    background: Rectangle {
        radius: 10
        color: "#F2F3F4"
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 10
            color: "#80000000"
        }
    }

    // On the content item, laid out by hand.
    Item {
        objectName: "content"
        anchors.fill: parent

        PopupText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            text: updatePopup.titleInput
            font.pixelSize: 24
        }

        PopupText {
            x: 40
            y: 93
            text: updatePopup.versionInput
            font.pixelSize: 16
        }

        PopupText {
            x: 42
            y: 120
            text: langSetting.newVerText
            font.pixelSize: 14
            color: "#7E7E7E"
        }

        NotesArea {
            y: 153
            height: 120
            text: updatePopup.descriptionText
        }

        PopupText {
            x: 42
            y: 281
            text: langSetting.noteText
            font.pixelSize: 16
        }

        NotesArea {
            y: 315
            height: updatePopup.loadingLineVisible ? 40 : 135
            text: updatePopup.noteText
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 361
            width: 455
            height: 1
            color: "#B1B1B1"
            visible: updatePopup.loadingLineVisible
        }

        PopupText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 375
            text: updatePopup.downLoadTitleInput
            font.pixelSize: 16
            visible: updatePopup.loadingTitleVisible
        }

        PopupText {
            x: 22
            y: 415
            text: langSetting.currentPro + updatePopup.progressText
            visible: updatePopup.progressTitleVisible
        }

        PopupText {
            anchors.right: parent.right
            anchors.rightMargin: 21
            y: 415
            text: updatePopup.sizeText
            horizontalAlignment: Text.AlignRight
            visible: updatePopup.sizeVisible
        }

        BarTrack {
            width: 453
            visible: updatePopup.progressBarVisible

            BarFill {
                width: updatePopup.downLoadWidth
                visible: updatePopup.downLoadProgressVisible
            }
        }

        BarTrack {
            id: busyTrack
            width: 440
            visible: updatePopup.updateingBarVisible

            BarFill {
                id: busyFill
                width: 0
                visible: updatePopup.updateProgressVisible
            }
        }

        Timer {
            id: updateTimer
            interval: 1
            repeat: true
            running: updatePopup.updateTimerStatus
            onTriggered: busyFill.width = busyFill.width < busyTrack.width - 8 ? busyFill.width + 1 : 0
        }

        PopupText {
            x: 24
            y: 455
            text: langSetting.updateTime.replace("%1", updatePopup.isLoadingText)
            color: "#7E7E7E"
            visible: updatePopup.isLoadingVisible
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 416
            width: 44
            height: 40
            sourceSize.width: 44
            sourceSize.height: 40
            source: "../Resources/packages.svg"
            visible: updatePopup.packageImgVisible
        }

        PopupText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 469
            text: updatePopup.packageNameText
            visible: updatePopup.packageNameVisible
        }

        BlueButton {
            id: downLoadBtn
            text: langSetting.downLoadPopup
            visible: updatePopup.downLoadVisible
            onClicked: updatePopup.downLoadClicked()
        }

        BlueButton {
            id: updateBtn
            text: langSetting.updateNow
            visible: updatePopup.updateVisible
            onClicked: updatePopup.updateClicked()
        }

        PopupButton {
            id: cancelBtn
            x: 261
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            text: langSetting.cancel
            labelColor: "#333333"
            fillColor: isMouseHovering ? "#EEF2F4" : "#FEFEFE"
            visible: updatePopup.cancelVisible
            onClicked: updatePopup.close()
        }

        PopupButton {
            id: cancelDownLoadBtn
            width: 130
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            text: langSetting.cancel
            labelColor: "#333333"
            fillColor: isMouseHovering ? "#EEF2F4" : "#FEFEFE"
            visible: updatePopup.cancelDownLoadVisible
            onClicked: abordDownLoadPopup.openPopup()
        }
    }

    CustomPopup {
        id: abordDownLoadPopup
        titleTextInput: langSetting.canDown
        textInput: langSetting.canDownPopup
        leftButtonVisible: true
        rightButtonVisible: true
        leftButtonText: langSetting.yesBtn
        rightButtonText: langSetting.denyBtn
        onClosePopup: close()
        onAbrodDownLoad: {
            updatePopup.abortDownload()
            close()
            updatePopup.close()
        }
    }

    function downLoadClicked() {
        if (deviceType === "mcu") {
            mcuDownLoadClick()
        } else if (deviceType === "ec") {
            ecDownLoadClick()
        } else if (deviceType === "bios") {
            biosDownLoadClick()
        } else if (deviceType === "app") {
            appDownLoadClick()
            appUpdateDownloadFlag = true
        }
    }

    function updateClicked() {
        if (deviceType === "mcu")
            mcuUpdateClick()
        else if (deviceType === "ec")
            ecUpdateClick()
        else if (deviceType === "bios")
            biosUpdateClick()
        else if (deviceType === "app")
            appUpdateClick()
    }

    function abortDownload() {
        if (deviceType === "mcu") {
            vornWebClient.abrodDownLoadMcuPackages()
        } else if (deviceType === "ec") {
            vornWebClient.abrodDownLoadEcPackages()
        } else if (deviceType === "bios") {
            vornWebClient.abrodDownLoadBiosPackages()
        } else if (deviceType === "app") {
            vornWebClient.abrodDownLoadAppPackages()
            appPopup.updateingBarVisible = false
            appUpdateDownloadFlag = false
            console.log("cancel download app update .")
        }
    }

    // Texts of the service (versions, names, notes) are shown as they are,
    // never as markup.
    // Download and Update Now share their place; blue to the edge, no border.
    component BlueButton: PopupButton {
        x: 91
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        labelColor: "#FFFFFF"
        fillColor: isMouseHovering ? "#00A0F3" : "#1E95D4"
        borderWidth: 0
    }

    component PopupText: Text {
        font.pixelSize: 12
        font.family: updatePopup.fontFamily
        font.weight: Font.Normal
        color: "#333333"
        textFormat: Text.PlainText
    }

    component NotesArea: ScrollView {
        id: area
        property alias text: notes.text
        x: 44
        width: updatePopup.width - 88
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        PopupText {
            id: notes
            width: area.availableWidth - 10
            color: "#7E7E7E"
            lineHeight: 1.5
            wrapMode: Text.Wrap
        }
    }

    component BarTrack: Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 439
        height: 16
        radius: 20
        color: "#D8D8D8"
    }

    component BarFill: Rectangle {
        x: 4
        y: 3
        height: 10
        radius: 20
        color: "#1E95D4"
    }
}
