import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The mode key's key combination, shown while the mode-key card's function
// is "Shortcut Key": recorded from the keyboard while the manual field has
// the focus (the back end records and stores; the field shows the names), or
// picked from the suggested shortcuts. Any press on the window ends the
// recording.
Item {
    id: section

    property ZunoPanelRecord record
    property bool shown: false
    property alias manualHotkeyText: idManualHotkeyText
    property alias hotkeyDropdown: idHotkeyDropdown

    // After a pick: the card reads the stored state again.
    signal picked()

    width: parent ? parent.width : 0
    height: shown ? rows.height : 0
    visible: shown

    Connections {
        target: zunoFunctionSetting
        function onMainWindowsPressed() {
            if (idManualHotkeyText.focus)
                idManualHotkeyText.focus = false
        }
    }

    Connections {
        target: section.record
        function onHotkeyMenualRead() {
            idManualHotkeyText.text = section.record.hotkeyMenual
        }
    }

    Column {
        id: rows
        width: parent.width

        ZunoSettingTextRow {
            label: langSetting.ZunoFunctionManualInput
            subText: langSetting.ZunoFunctionManualInputDesc
            subTextRightMargin: 168

            Rectangle {
                width: 128
                height: 32
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                radius: 5
                color: "#FEFEFE"
                border.width: 1
                border.color: "#E8E6E2"

                TextField {
                    id: idManualHotkeyText
                    objectName: "idManualHotkeyText"
                    anchors.fill: parent
                    color: "#7E7E7E"
                    font.pixelSize: 12
                    font.weight: Font.Normal
                    font.family: FontRule.family(langSetting.loadDate)
                    placeholderText: ""
                    background: null
                    wrapMode: TextInput.NoWrap
                    verticalAlignment: TextInput.AlignVCenter

                    Component.onCompleted: text = section.record.hotkeyMenual

                    // A recorded combination replaces a suggested shortcut.
                    onTextChanged: {
                        if (text !== "" && text !== null)
                            idHotkeyDropdown.currentIndex = 0
                    }

                    onFocusChanged: {
                        console.log("ZunoSettingExpModeRec idManualHotkeyText onFocusChanged: " + focus)
                        zunoFunctionSetting.setHotkeyMenualInputing(focus)
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 70

            CardText {
                x: 60
                anchors.verticalCenter: parent.verticalCenter
                text: langSetting.ZunoFunctionSuggestedShortcuts
                font.pixelSize: 14
            }

            CustomDropdown {
                id: idHotkeyDropdown
                objectName: "idHotkeyDropdown"
                // English is started as "Armenian" and switched to as "English".
                width: currentLang === "English" || currentLang === "Armenian" ? 158
                       : (currentLang === "Japanese" ? 188 : 128)
                height: 32
                anchors.right: parent.right
                anchors.rightMargin: 30
                model: [langSetting.xSSCBItem00, langSetting.xSSCBItem01, langSetting.xSSCBItem02,
                    langSetting.xSSCBItem03, langSetting.xSSCBItem04, langSetting.xSSCBItem05,
                    langSetting.xSSCBItem06, langSetting.xSSCBItem07, langSetting.xSSCBItem08,
                    langSetting.xSSCBItem09, langSetting.xSSCBItem10, langSetting.xSSCBItem11]

                Component.onCompleted: currentIndex = section.record.hotkeySuggestIndex

                onActivated: {
                    zunoFunctionSetting.setHotkeySuggestIndex(currentIndex)
                    if (currentIndex > 0)
                        idManualHotkeyText.text = ""
                    console.log("ZunoSettingExpModeRec idHotkeyDropdown onActivated: " + currentIndex)
                    section.picked()
                }
            }
        }
    }
}
