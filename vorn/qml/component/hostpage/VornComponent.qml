import QtQuick
import QtQuick.Layouts
import Qt.labs.settings
import "filePaths.js" as FilePaths
import "fontRule.js" as FontRule
import "startConfig.js" as StartConfig
import "storedPicture.js" as StoredPicture

// The host PC tab page: the PC's short name and battery, the card column
// (or the driver page, with the title as a breadcrumb back), the PC's
// picture and the recommendations strip. Name and picture live in the start
// configuration, so that the last known ones show at the next start; the web
// service's host data replace them when they are the data of this model.
Item {
    id: vornItem

    property bool driverUpdateVisable: false
    property bool hasSelectedUpdateDriver: false

    readonly property string defaultImage: "../Resources/Vorn.webp"

    anchors.fill: parent

    // A first start stores the defaults; a stored picture that is gone or
    // no picture any more gives way to the built-in one.
    function checkStoredPicture() {
        if (settings.imagePath === "") {
            settings.vornText = "Vorn"
            settings.imagePath = defaultImage
        } else if (!StoredPicture.isShowable(settings.imagePath, vornWebClient)) {
            settings.imagePath = defaultImage
        }
    }

    function showEcBattery(fromService) {
        batteryLevelComponent.visible = !fromService
        vornEcBatteryLevelComponent.visible = fromService
    }

    Component.onCompleted: {
        console.log("VornComponent load---")
        checkStoredPicture()
        if (pipeClient.getConnectModelLink() === "zuno")
            showEcBattery(true)
    }

    // The settings read the start configuration from their creation on: the
    // file that dataPath names later is the same one.
    Settings {
        id: settings

        fileName: StartConfig.path(dataPath, fileSourcePath)
        category: "VornData"

        property string vornText: ""
        property string imagePath: ""
    }

    Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) { showEcBattery(changeType === "zuno") }
    }

    Connections {
        target: vornWebClient

        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                console.log("No host information found !")
                return
            }
            if (updateResult !== 3)
                return
            const model = hostUpdateData.hostModel()
            if (model !== deviceInfos.getProductModel())
                return
            settings.vornText = hostUpdateData.hostAbbreviation()
            const picture = hostUpdateData.hostImagePath()
            if (picture !== "") {
                settings.imagePath = FilePaths.toUrl(picture)
                console.log("imagePath: " + settings.imagePath)
                console.log("Host " + model + " abbreviation and image update success at startup !")
            } else {
                settings.imagePath = defaultImage
                console.log("No host : " + model + " image info found,apply last load image!")
            }
        }
    }

    Text {
        id: vornText

        objectName: "vornText"
        x: 44
        y: 65
        height: 49
        text: settings.vornText
        textFormat: Text.PlainText
        font.pixelSize: 32
        font.family: FontRule.family(langSetting.loadDate)
        color: driverUpdateVisable ? Qt.rgba(51 / 255, 51 / 255, 51 / 255, 0.5) : "#333333"

        MouseArea {
            id: vornTextMouseArea

            anchors.fill: parent
            enabled: driverUpdateVisable
            onClicked: {
                userOpened = false
                driverUpdateVisable = false
                switchMenuDriverLayout.currentIndex = 0
            }
        }
    }

    Image {
        id: driverUpdateTitleImage

        anchors.left: vornText.right
        anchors.leftMargin: 20
        anchors.top: vornText.top
        anchors.topMargin: 17
        width: 6
        height: 12
        source: "../Resources/pathRight.svg"
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
        visible: driverUpdateVisable
    }

    Text {
        id: driverUpdateTitleText

        anchors.left: driverUpdateTitleImage.right
        anchors.leftMargin: 20
        anchors.top: vornText.top
        height: 42
        z: 1
        text: langSetting.dirverUpdate
        font.pixelSize: 30
        font.family: FontRule.family(langSetting.loadDate)
        color: "#333333"
        textFormat: Text.RichText
        verticalAlignment: Text.AlignVCenter
        visible: driverUpdateVisable
    }

    BatteryLevelComponent {
        id: batteryLevelComponent

        objectName: "batteryLevelComponent"
        anchors.top: vornText.top
        anchors.topMargin: 44
        anchors.left: vornText.left
        anchors.leftMargin: 1
        visible: true
    }

    BatteryLevelComponentEcVorn {
        id: vornEcBatteryLevelComponent

        objectName: "vornEcBatteryLevelComponent"
        anchors.top: vornText.top
        anchors.topMargin: 44
        anchors.left: vornText.left
        anchors.leftMargin: 1
        visible: false
    }

    StackLayout {
        id: switchMenuDriverLayout

        objectName: "switchMenuDriverLayout"
        x: 44
        width: 466
        anchors.top: vornText.bottom
        anchors.topMargin: 23
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        currentIndex: 0

        MenuExpander { id: menuItem; objectName: "menuItem" }
        DriverComponent {
            id: driverUpdateItem

            objectName: "driverUpdateItem"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    Rectangle {
        objectName: "picturePanel"
        anchors.left: parent.left
        anchors.leftMargin: 509
        anchors.top: parent.top
        anchors.topMargin: 70
        anchors.right: parent.right
        anchors.bottom: recommandRec.top
        color: "#F2F3F4"

        Image {
            id: edgeImage

            objectName: "edgeImage"
            anchors.fill: parent
            anchors.topMargin: 40
            anchors.leftMargin: 15
            anchors.bottomMargin: 20
            anchors.rightMargin: 10
            source: settings.imagePath
            asynchronous: true
            cache: true
            fillMode: Image.PreserveAspectFit
            smooth: true
            sourceSize.width: width
            sourceSize.height: height
            opacity: Math.max(0, Math.min(1, (vornItem.width - 560) / (680 - 560)))
        }
    }

    Rectangle {
        id: recommandRec

        objectName: "recommandBand"
        x: 509
        height: 150
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: vornItem.width < Number(SCREEN_WIDTH) ? 502 : vornItem.width - menuItem.width - 44 - 38
        color: "#F2F3F4"

        RecommandRec { objectName: "recommandStrip"; anchors.fill: parent }
    }
}
