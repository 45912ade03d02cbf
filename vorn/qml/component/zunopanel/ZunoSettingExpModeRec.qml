import QtQuick

// What the Zuno mode key does: step the power mode, send a key combination
// or open a target. The title's drop-down chooses the function and the area
// below shows that function's section. Everything is stored by the Zuno
// settings at once; the card shows the stored state that its record read
// at the start when it is made, and reads it again after each choice
// (updateSubText).
Item {
    id: card

    property ZunoPanelRecord record
    property int recWidth: 436
    property int recHeigh: 70
    property bool isExpand: false
    property alias titleDropdown: idTitleDropdown
    property alias powerModeSection: powerModeSection
    property alias hotkeySection: hotkeySection
    property alias quickStartSection: quickStartSection

    width: recWidth
    height: frame.height
    implicitWidth: width
    implicitHeight: height

    // Reads the stored targets and shortcut again and ends a manual hotkey
    // input under way.
    function updateSubText() {
        quickStartSection.appSubText = zunoFunctionSetting.getAppExePath()
        quickStartSection.fileSubText = zunoFunctionSetting.getFileToRegistry()
        quickStartSection.folderSubText = zunoFunctionSetting.getFolderToRegistry()
        hotkeySection.hotkeyDropdown.currentIndex = zunoFunctionSetting.getHotkeySuggestIndex()
        zunoFunctionSetting.setWindowsPressed()
    }

    Rectangle {
        id: frame
        width: card.recWidth
        height: titleBar.height + sectionArea.height
        radius: 5
        color: "white"
        border.width: 1
        border.color: "#E8E6E2"
    }

    Rectangle {
        id: titleBar
        width: card.recWidth
        height: card.recHeigh
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            x: 19
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "../Resources/Zuno/ZunoSettingMode.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        CardText {
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            text: langSetting.ZunoFunctionMode
            font.pixelSize: 14
        }

        Image {
            id: expandMark
            objectName: "expandMark"
            x: 391
            y: 32
            width: 12
            height: 6
            source: card.isExpand ? "../Resources/pathUp.svg" : "../Resources/pathDown.svg"
            sourceSize.width: 12
            sourceSize.height: 6
            smooth: true
        }

        MouseArea {
            objectName: "titleArea"
            anchors.fill: parent
            onClicked: card.isExpand = !card.isExpand
        }

        CustomDropdown {
            id: idTitleDropdown
            objectName: "idTitleDropdown"
            width: 128
            height: 32
            anchors.right: expandMark.left
            anchors.rightMargin: 20
            model: [langSetting.ZunoFunctionModeCombox0, langSetting.ZunoFunctionModeCombox1,
                langSetting.ZunoFunctionModeCombox2]

            Component.onCompleted: {
                currentIndex = card.record.modeKeyState
                previousIndex = currentIndex
                card.isExpand = true
            }

            onActivated: {
                if (currentIndex === previousIndex)
                    return
                previousIndex = currentIndex
                zunoFunctionSetting.setModeKeyState(currentIndex)
                console.log("ZunoSettingExpModeRec idTitleDropdown onActivated: " + currentIndex)
                card.updateSubText()
            }
        }
    }

    Item {
        id: sectionArea
        anchors.top: titleBar.bottom
        width: card.recWidth
        height: powerModeSection.height + hotkeySection.height + quickStartSection.height
        visible: card.isExpand

        Item {
            id: powerModeSection
            objectName: "powerModeSection"
            readonly property bool shown: idTitleDropdown.currentIndex === 0 && card.isExpand
            width: parent.width
            height: shown ? 70 : 0
            visible: shown

            CardText {
                id: powerModeLabel
                x: 60
                anchors.verticalCenter: parent.verticalCenter
                text: langSetting.powerMode
                font.pixelSize: 14
            }

            CardText {
                objectName: "powerModeValue"
                anchors.left: powerModeLabel.right
                anchors.leftMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                text: zunoFunctionSetting.currentPowerModeText
                color: "#7E7E7E"
                font.pixelSize: 14
            }
        }

        ZunoModeHotkeySection {
            id: hotkeySection
            record: card.record
            shown: idTitleDropdown.currentIndex === 1 && card.isExpand
            onPicked: card.updateSubText()
        }

        ZunoModeQuickStartSection {
            id: quickStartSection
            record: card.record
            shown: idTitleDropdown.currentIndex === 2 && card.isExpand
            onChosen: card.updateSubText()
        }
    }
}
