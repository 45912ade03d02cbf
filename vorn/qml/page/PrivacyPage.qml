import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "../component"
import "../component/fontRule.js" as FontRule
import "windowSize.js" as WindowSize

// The first start's privacy page: the device, the location permission as the
// last position request found it, optional diagnostics, the privacy statement
// and the start button that leads to the main window for good.
Item {
    id: loginItem

    readonly property string productName: deviceInfos.getProductName()
    readonly property string fontFamily: FontRule.family(langSetting.loadDate)

    anchors.fill: parent
    visible: true

    Component.onCompleted: {
        console.log("PrivacyPage load---")
        WindowSize.follow(mainWindow, visible, Number(SCREEN_WIDTH), Number(SCREEN_HEIGHT))
        location.getlocation()
    }
    onVisibleChanged: WindowSize.follow(mainWindow, visible, Number(SCREEN_WIDTH), Number(SCREEN_HEIGHT))

    // Only a position that arrives checks the box.
    Connections {
        target: location
        function onSendQmlLocation(isSend) { localCheckBox.checked = isSend }
    }

    Column {
        x: 208
        y: 110
        width: 683
        spacing: 0

        Text {
            text: langSetting.choice
            color: "#333333"
            font.pixelSize: 32
            font.family: loginItem.fontFamily
        }

        Item { width: 1; height: 24 }

        Text {
            text: loginItem.productName + langSetting.allow
            textFormat: Text.PlainText
            color: "#333333"
            font.pixelSize: 16
            font.family: loginItem.fontFamily
        }

        Item { width: 1; height: 40 }

        Item {
            width: parent.width
            height: dataCheckBox.y + dataCheckBox.height + 24

            Text {
                id: locationParagraph

                width: parent.width
                text: loginItem.productName + langSetting.find
                textFormat: Text.PlainText
                color: "#7E7E7E"
                font.pixelSize: 12
                font.family: loginItem.fontFamily
                lineHeight: 1.5
                wrapMode: Text.WordWrap
            }

            CheckRow {
                id: localCheckBox

        objectName: "localCheckBox"
                y: 60
                text: checked ? langSetting.positionOpen : langSetting.positionClose
                onTextClicked: location.openWindowsLoca()
            }

            CheckRow {
                id: dataCheckBox

        objectName: "dataCheckBox"
                y: localCheckBox.y + 36
                text: langSetting.send
                onBoxClicked: checked = !checked
                onTextClicked: checked = !checked
            }
        }

        Text {
            id: privacyLink

            objectName: "privacyLink"
            text: langSetting.privacy
            color: "#1E95D4"
            font.pixelSize: 12
            font.family: loginItem.fontFamily

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: privacyPopup.open()
            }
        }
    }

    StartPageButton {
        id: startButton

        objectName: "startButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 560
        width: 90
        height: 31
        text: langSetting.start
        onClicked: {
            // The page goes with the loader's new source; what the steps
            // after it call is taken now.
            const connected = isConnect === 1
            const web = vornWebClient
            const devices = deviceInfos
            const languages = appInfo
            const server = requestServer
            const autoRun = appAutoRun
            const pipe = pipeClient
            loginItem.visible = false
            loadMainWindow()
            if (connected)
                web.productInfoRequestThread(["1"], devices.getProductModel(), languages.getQmlLanguage(), true)
            server.setPrivacyLoaded()
            autoRun.privacyStartButton()
            pipe.getInitInfosSecond()
        }
    }

    // Behind the open statement the page is covered below the title bar,
    // and what it covers takes no clicks.
    Rectangle {
        y: 35
        width: parent.width
        height: parent.height - y
        color: "#F2F3F4"
        visible: privacyPopup.visible

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    Popup {
        id: privacyPopup

        objectName: "privacyPopup"
        x: 197
        y: 69
        width: 705
        height: 639
        modal: false
        closePolicy: Popup.NoAutoClose
        padding: 0

        enter: Transition { NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 200 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 200 } }

        background: Rectangle {
            radius: 10
            color: "#F2F3F4"
            layer.enabled: true
            layer.effect: ShadowEffect {
                horizontalOffset: 1
                verticalOffset: 1
                radius: 8
                color: "#80000000"
            }
        }

        contentItem: Item {
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                text: langSetting.privacy
                color: "#333333"
                font.pixelSize: 32
                font.family: loginItem.fontFamily
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130
                width: 550
                height: 360
                text: langSetting.infos1 + loginItem.productName + langSetting.infos2
                textFormat: Text.PlainText
                color: "#7E7E7E"
                font.pixelSize: 12
                font.family: loginItem.fontFamily
                wrapMode: Text.WordWrap
                lineHeight: 1.5
            }

            StartPageButton {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 540
                width: 90
                height: 31
                text: langSetting.sureBtn
                onClicked: privacyPopup.close()
            }

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 20
                width: 16
                height: 16
                source: "../Resources/close.svg"
                sourceSize.width: width
                sourceSize.height: height

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: privacyPopup.close()
                }
            }
        }
    }

    // A box picture with its text; the pointing hand over the text.
    component CheckRow: Row {
        id: row

        property bool checked: false
        property string text: ""

        signal boxClicked()
        signal textClicked()

        spacing: 8

        Image {
            width: 16
            height: 16
            source: row.checked ? "../Resources/LocationChecked.png" : "../Resources/LocationUnChecked.png"
            sourceSize.width: width
            sourceSize.height: height

            MouseArea {
                anchors.fill: parent
                onClicked: row.boxClicked()
            }
        }

        Text {
            text: row.text
            color: "#333333"
            font.pixelSize: 12
            font.family: loginItem.fontFamily

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: row.textClicked()
            }
        }
    }
}
