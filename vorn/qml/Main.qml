import QtQuick
import an.window 1.0
import "component"
import "page"
import "component/fontRule.js" as FontRule

// The program's one top-level window: the page area, the start pages, the
// title bar with the network banner, the on-screen display and a watcher of
// every press. dataLoadComplete, called once by the start-up, chooses the
// page that follows the welcome page; the network watcher's signals and the
// start pages' buttons move on from there.
FramelessWindow {
    id: mainWindow

    // 1 after the network was reported up, 0 after it was reported down.
    property int isConnect
    property bool userOpened: false
    property int windowMaxStatus: 0
    property string dataPath: ""
    property string accountImg: "../Resources/accountCircle.svg"
    property var objMap: ({ "0": 0 })
    property int recommandNum: 0

    signal closeUserPop()

    objectName: "mainWindow"
    width: Number(SCREEN_WIDTH)
    height: Number(SCREEN_HEIGHT)
    color: "#F2F3F4"
    visible: !appAutoRun.getHideMainWindow()

    Component.onCompleted: {
        console.log("Main.qml Load----")
        x = (Screen.width - width) / 2
        y = (Screen.height - height) / 2
    }

    function dataLoadComplete() {
        console.log("Background data loading completed=======================")
        welcomeItem.visible = false
        if (isConnect === 0) {
            if (hasNetworkWatcher())
                requestServer.setNoNetWorkPageLoaded()
            noNetworkItem.visible = true
            return
        }
        if (appAutoRun.getPrivacyLoad())
            loader.source = Qt.resolvedUrl("./page/PrivacyPage.qml")
        else
            loadMainWindow()
    }

    // A start-up without the network watcher behaves as one without network.
    function hasNetworkWatcher() {
        return typeof requestServer !== "undefined"
    }

    // Sources are whole addresses, so that the page a start page loads and
    // the one loaded here compare equal.
    function loadMainWindow() {
        loader.source = Qt.resolvedUrl("./window/MainWindow.qml")
    }

    // The window type asks the first item of its content, the loader, which
    // has no such function; the content therefore stays where it is.
    function adjustWhenMaximized(isMax) {
        loader.anchors.margins = isMax ? 8 : 0
    }

    function leaveWindowedState() {
        userOpened = false
        closeUserPop()
    }

    onWindowMaximized: {
        console.log("Window is maximized.")
        leaveWindowedState()
        windowMaxStatus = 1
    }

    onRestoreWindow: {
        console.log("Window is restore.")
        leaveWindowedState()
        windowMaxStatus = 0
        // The first showing comes while this document is created, before
        // the start-up has published location: it is not counted.
        if (typeof location === "undefined")
            return
        location.setAllowQmlPostLocation()
        const restores = location.getAllowQmlPostLocation()
        console.log("Send Location when restore window for 10 times.Restore window times: " + restores)
        if (restores % 10 === 0)
            location.getlocation()
    }

    Connections {
        target: hasNetworkWatcher() ? requestServer : null

        function onNetNotConnected() {
            isConnect = 0
            netStatusRec.visible = true
            netStatusRecInAnimation.restart()
        }
        function onNetConnected() {
            isConnect = 1
            netStatusRecInAnimation.stop()
            netStatusRec.visible = false
            netStatusRec.y = 0
        }
        function onLoadPrivayWindow() {
            noNetworkItem.visible = false
            loader.source = Qt.resolvedUrl("./page/PrivacyPage.qml")
        }
        function onLoadMainWindow() {
            noNetworkItem.visible = false
            loadMainWindow()
        }
    }

    Connections {
        target: trayIconController

        function onCloseApp() {
            console.log("Window is close.")
            mainWindow.allowClose(true)
            mainWindow.show()
            mainWindow.close()
        }
        function onShowWindows() {
            console.log("Window is show.")
            mainWindow.show()
        }
    }

    Loader {
        id: loader

        objectName: "loader"
        anchors.fill: parent
    }

    NoNetworkPage {
        id: noNetworkItem

        objectName: "noNetworkItem"
        anchors.fill: parent
        visible: false
    }

    WelcomePage {
        id: welcomeItem

        objectName: "welcomeItem"
        anchors.fill: parent
        visible: true
    }

    Rectangle {
        id: mainMenuRec

        width: parent.width
        height: 35
        color: "#F2F3F4"
        z: 1

        // Slides out from under the title bar.
        Rectangle {
            id: netStatusRec

            objectName: "netStatusRec"
            z: -1
            width: parent.width
            height: 50
            color: "#D3DBDF"
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: 8

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "Resources/netInfo.svg"
                    sourceSize.width: width
                    sourceSize.height: height
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: langSetting.needInterNet
                    color: "#333333"
                    font.pixelSize: 16
                    font.family: FontRule.family(langSetting.loadDate)
                }
            }
        }

        Image {
            id: productIcon

            x: 12
            y: 12
            width: 16
            height: 16
            source: "Resources/icom.png"
            sourceSize.width: width
            sourceSize.height: height
        }

        Text {
            anchors.left: productIcon.right
            anchors.verticalCenter: productIcon.verticalCenter
            text: "      Vorn"
            color: "#333333"
            font.pixelSize: 12
        }

        Row {
            anchors.right: parent.right

            TitleButton {
                objectName: "minimiseButton"
                picture: "Resources/minWindow.svg"
                onClicked: trayIconController.minimizeToTray()
            }

            TitleButton {
                objectName: "maximiseButton"
                picture: windowMaxStatus === 0 ? "Resources/maxWindow.svg" : "Resources/normalWindow.svg"
                onClicked: {
                    if (windowMaxStatus === 0)
                        trayIconController.maximizeToTray()
                    else
                        trayIconController.normalToTray()
                }
            }

            TitleButton {
                objectName: "closeButton"
                picture: "Resources/closeWindow.svg"
                hoverPicture: "Resources/closeWindowWhite.svg"
                hoverColor: "#F04A3E"
                onClicked: {
                    if (noNetworkItem.visible) {
                        console.log("Close Window！")
                        mainWindow.allowClose(true)
                        mainWindow.close()
                        trayIconController.exitApp()
                    } else {
                        console.log("Hide Window！")
                        mainWindow.hide()
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: netStatusRecInAnimation

        target: netStatusRec
        property: "y"
        to: mainMenuRec.height
        duration: 300
    }

    CustomOSD {
        id: osd
    }

    // Reports every press to the Zuno settings and lets it through to what
    // lies below.
    MouseArea {
        anchors.fill: parent
        z: 9999
        acceptedButtons: Qt.AllButtons
        onPressed: function(mouse) {
            zunoFunctionSetting.setWindowsPressed()
            mouse.accepted = false
        }
    }

    // A title-bar button: 50 x 35, its fill changes under the pointer.
    component TitleButton: Rectangle {
        id: button

        property string picture: ""
        property string hoverPicture: picture
        property color hoverColor: "#D8D8D8"

        signal clicked()

        width: 50
        height: 35
        color: area.containsMouse ? hoverColor : "#F2F3F4"

        Image {
            anchors.centerIn: parent
            width: 12
            height: 12
            source: area.containsMouse ? button.hoverPicture : button.picture
            sourceSize.width: width
            sourceSize.height: height
        }

        MouseArea {
            id: area

            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }
}
