import QtQuick
import QtQuick.Layouts
import "fontRule.js" as FontRule

// The Zuno accessory's page: its column of cards, which the function-settings
// card replaces by the settings panel; a click on the title leads back. The
// PC's battery stands below the title.
AccessoryPage {
    id: vornZunoTab

    property bool zunoSettingVisable: false
    readonly property Item vornZunoText: titleItem

    titleWidth: 0
    titleColor: zunoSettingVisable ? "#80333333" : "#333333"
    columnRight: switchMenuZunoSettingLayout.x + switchMenuZunoSettingLayout.width

    MouseArea {
        objectName: "titleArea"
        anchors.fill: vornZunoTab.vornZunoText
        enabled: vornZunoTab.zunoSettingVisable
        onClicked: {
            userOpened = false
            vornZunoTab.zunoSettingVisable = false
            switchMenuZunoSettingLayout.currentIndex = 0
        }
    }

    Image {
        id: settingPathArrow
        anchors.left: vornZunoTab.vornZunoText.right
        anchors.leftMargin: 20
        anchors.top: vornZunoTab.vornZunoText.top
        anchors.topMargin: 17
        width: 6
        height: 12
        source: "../Resources/pathRight.svg"
        sourceSize.width: 6
        sourceSize.height: 12
        visible: vornZunoTab.zunoSettingVisable
    }

    Text {
        objectName: "settingPathText"
        anchors.left: settingPathArrow.right
        anchors.leftMargin: 20
        anchors.top: vornZunoTab.vornZunoText.top
        height: 42
        z: 1
        text: langSetting.ZunoFunctionSetting
        color: "#333333"
        font.pixelSize: 30
        font.family: FontRule.family(langSetting.loadDate)
        textFormat: Text.RichText
        verticalAlignment: Text.AlignVCenter
        visible: vornZunoTab.zunoSettingVisable
    }

    HeldItem {
        id: batteryLevelComponent
        item: (vornZunoTab.pageRecords as ZunoPageRecords).battery
        x: vornZunoTab.vornZunoText.x + 1
        y: vornZunoTab.vornZunoText.y + 44
    }

    StackLayout {
        id: switchMenuZunoSettingLayout
        objectName: "switchMenuZunoSettingLayout"
        x: 44
        anchors.top: vornZunoTab.vornZunoText.bottom
        anchors.topMargin: 23
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 466
        currentIndex: 0

        ZunoMenuExpander {
            id: zunoMenuExpander
            Layout.preferredWidth: 466
        }

        ZunoSettingExpander {
            id: zunoSettingExpander
            Layout.preferredWidth: 466
        }
    }
}
