import QtQuick
import "../component/fontRule.js" as FontRule

// Shown instead of the next page when the start-up finds no network: the
// user ends the program or goes on offline to the page that would have
// followed.
Item {
    id: noNetworkPage

    Component.onCompleted: console.log("NoNetworkPage load---")

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 303
        width: 48
        height: 48
        source: "../Resources/noNetwork.png"
        sourceSize.width: width
        sourceSize.height: height
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 417
        text: langSetting.noNetText
        color: "#333333"
        font.pixelSize: 18
        font.family: FontRule.family(langSetting.loadDate)
    }

    StartPageButton {
        id: exitBtn

        objectName: "exitBtn"
        x: 395
        y: 515
        width: 152
        height: 31
        text: langSetting.exit
        fillColor: "#F3F3F3"
        hoverColor: "#BBBFC3"
        textColor: "#333333"
        border.width: 1
        border.color: "#8E8E8F"
        onClicked: {
            mainWindow.allowClose(true)
            mainWindow.close()
            trayIconController.exitApp()
        }
    }

    StartPageButton {
        id: enterBtn

        objectName: "enterBtn"
        x: exitBtn.x + exitBtn.width + 8
        y: 515
        width: 152
        height: 31
        text: langSetting.stillEnter
        onClicked: {
            noNetworkItem.visible = false
            if (appAutoRun.getPrivacyLoad()) {
                loader.source = Qt.resolvedUrl("./PrivacyPage.qml")
                return
            }
            loadMainWindow()
            // That model's power mode is asked for although no network data
            // will follow.
            if (deviceInfos.getProductModel() === "P6203")
                pipeClient.getVornPowerMode()
        }
    }
}
