import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// A list-driven row of device tab buttons: the PC, the dock and the graphics
// dock with their pictures and names, the PC's with its battery. Created
// inside the main window, whose tab state and settings it takes once.
Item {
    id: deviceTabBar

    anchors.fill: parent

    // Checks the named button and unchecks the others (or the reverse when
    // newStatus is false).
    function updateTabBtnCheckStatus(tabBtnName, newStatus) {
        for (let i = 0; i < deviceTabButtonModel.count; ++i)
            deviceTabButtonModel.setProperty(i, "checked",
                                             deviceTabButtonModel.get(i).name === tabBtnName ? newStatus : !newStatus)
    }

    ListModel {
        id: deviceTabButtonModel

        Component.onCompleted: {
            append({ name: "vornBtn", checked: vornTabBtnChecked, tabButtonAdded: true, hasBattery: true,
                     tabBtnImage: String(vornSettings.vornTabImagePath), tabBtnText: vornSettings.vornTabText })
            append({ name: "dockBtn", checked: dockTabBtnChecked, tabButtonAdded: true, hasBattery: false,
                     tabBtnImage: String(dockSettings.dockTabImagePath), tabBtnText: dockSettings.dockTabText })
            append({ name: "graphicsBtn", checked: graphicsTabBtnChecked, tabButtonAdded: true, hasBattery: false,
                     tabBtnImage: String(graphicsSettings.graphicsTabImagePath), tabBtnText: graphicsSettings.graphicsTabText })
        }
    }

    ScrollView {
        anchors.fill: parent
        anchors.topMargin: 5
        clip: true

        ListView {
            objectName: "deviceTabList"
            model: deviceTabButtonModel
            spacing: 0
            delegate: deviceTabButtonDelegate
        }
    }

    Component {
        id: deviceTabButtonDelegate

        Button {
            id: deviceTabButton

            // The entry's roles ("checked" is the button's own property).
            readonly property bool tabChecked: model.checked
            readonly property bool tabButtonAdded: model.tabButtonAdded
            readonly property bool hasBattery: model.hasBattery
            readonly property string tabBtnImage: model.tabBtnImage
            readonly property string tabBtnText: model.tabBtnText

            width: tabButtonAdded ? 273 : 5
            height: 66
            checkable: false
            onClicked: userOpened = false

            background: Rectangle {
                color: deviceTabButton.tabChecked ? "#F2F3F4" : "#D3DBDF"
                border.color: deviceTabButton.tabChecked ? "#1E95D4" : "#B1B1B1"
                border.width: deviceTabButton.tabChecked ? 2 : 1
                radius: 5
            }

            contentItem: Item {}

            Image {
                id: tabButtonImage
                x: 17
                anchors.verticalCenter: parent.verticalCenter
                width: 70
                height: 70
                source: deviceTabButton.tabBtnImage
                asynchronous: true
                cache: true
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 70
                sourceSize.height: 70
                smooth: true
            }

            Text {
                id: tabButtonText
                anchors.left: tabButtonImage.right
                anchors.leftMargin: 22
                y: 16
                width: 62
                height: 16
                text: deviceTabButton.tabBtnText
                textFormat: Text.PlainText
                color: "#333333"
                font.pixelSize: 12
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
            }

            BatteryLevelComponent {
                id: batteryLevelComponent
                x: 110
                anchors.top: tabButtonText.bottom
                visible: deviceTabButton.hasBattery
            }
        }
    }
}
