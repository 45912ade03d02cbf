import QtQuick
import QtQuick.Dialogs

// The mode key's quick-launch target, shown while the mode-key card's
// function is "Quick Launch": an application from the picker, a folder or a
// file from the dialogs. Each row shows its stored target only while it is
// the active one. The dialogs hand over what the user chose, as a file URL
// text, which the back end opens by the local path it names.
Item {
    id: section

    property ZunoPanelRecord record
    property bool shown: false
    property alias appSubText: appRow.subText
    property alias folderSubText: folderRow.subText
    property alias fileSubText: fileRow.subText
    property alias zunoSettingExpModeAppPopup: zunoSettingExpModeAppPopup
    property alias fileDialog: fileDialog
    property alias folderDialog: folderDialog

    // After a choice and after the picker has closed: the card reads the
    // stored targets again.
    signal chosen()

    width: parent ? parent.width : 0
    height: shown ? rows.height : 0
    visible: shown

    Column {
        id: rows
        width: parent.width

        ZunoSettingTextRow {
            id: appRow
            objectName: "appRow"
            label: langSetting.ZunoFunctionSelectApp
            subTextWrapMode: Text.WrapAnywhere
            subTextFormat: Text.PlainText
            Component.onCompleted: subText = section.record.appPath

            SelectButton {
                objectName: "appSelectButton"
                onClicked: zunoSettingExpModeAppPopup.open()
            }
        }

        ZunoSettingTextRow {
            id: folderRow
            objectName: "folderRow"
            label: langSetting.ZunoFunctionSelectFolder
            subTextWrapMode: Text.WrapAnywhere
            subTextFormat: Text.PlainText
            Component.onCompleted: subText = section.record.folderPath

            SelectButton {
                objectName: "folderSelectButton"
                onClicked: folderDialog.open()
            }
        }

        ZunoSettingTextRow {
            id: fileRow
            objectName: "fileRow"
            label: langSetting.ZunoFunctionSelectFile
            subTextWrapMode: Text.WrapAnywhere
            subTextFormat: Text.PlainText
            bottomLine: false
            Component.onCompleted: subText = section.record.filePath

            SelectButton {
                objectName: "fileSelectButton"
                onClicked: fileDialog.open()
            }
        }
    }

    ZunoSettingExpModeAppPopup {
        id: zunoSettingExpModeAppPopup
        onClosed: section.chosen()
    }

    FileDialog {
        id: fileDialog
        title: "选择文件"
        nameFilters: ["所有文件 (*)"]
        onAccepted: {
            zunoFunctionSetting.saveFileToRegistry(String(selectedFile))
            section.chosen()
        }
    }

    FolderDialog {
        id: folderDialog
        title: "选择文件夹"
        onAccepted: {
            zunoFunctionSetting.saveFolderToRegistry(String(selectedFolder))
            section.chosen()
        }
    }

    component SelectButton: CustomButton {
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        text: langSetting.ZunoFunctionSelect
    }
}
