import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule
import "filePaths.js" as FilePaths

// The picker of the mode key's application: the installed applications that
// the Zuno settings find, one row each with icon, name and program path.
// Submit stores the selected row's program as the quick-launch target;
// Cancel stores nothing. Each opening starts a new scan; closing ends it.
Popup {
    id: popup

    property alias appModel: appModel
    property alias appListView: appListView
    property alias submitBtn: submitBtn
    property alias cancelBtn: cancelBtn
    property alias searchField: searchField
    property alias idRotatingImage: idRotatingImage

    width: 500
    height: 580
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    onVisibleChanged: {
        if (!visible) {
            submitBtn.enabled = false
            return
        }
        appListView.selectedRow = -1
        zunoFunctionSetting.getInstalledAppsAsync()
        appModel.clear()
        idRotatingImage.spinning = true
    }

    onClosed: zunoFunctionSetting.cancelGetInstalledApps()

    function submit() {
        const index = appListView.selectedRow
        console.log("ZunoSettingExpModeAppPopup submitBtn onClicked: " + index)
        if (index >= 0 && index < appModel.count) {
            const entry = appModel.get(index)
            if (entry && entry.exe) {
                zunoFunctionSetting.setAppExePath(entry.exe)
            } else {
                console.warn("Selected item at index " + index + " is undefined or does not have an 'exe' property.")
                if (entry)
                    console.log("Selected item content:" + JSON.stringify({ icon: entry.icon, name: entry.name, exe: entry.exe }))
            }
        }
        popup.close()
        idRotatingImage.spinning = false
    }

    ListModel { id: appModel }

    Connections {
        target: zunoFunctionSetting
        function onInstalledAppsReady(apps) {
            appModel.clear()
            for (let i = 0; i < apps.length; ++i)
                appModel.append({ icon: String(apps[i].icon || ""), name: String(apps[i].name || ""),
                                  exe: String(apps[i].exe || "") })
            idRotatingImage.spinning = false
        }
    }

    background: Rectangle {
        color: "#F2F3F4"
        radius: 10
        layer.enabled: true
        layer.effect: ShadowEffect {
            horizontalOffset: 1
            verticalOffset: 1
            radius: 10
            color: "#80000000"
        }
    }

    // The content lies on the pop-up's content item, inside its padding.
    Item {
        x: 20
        y: 17
        width: 115
        height: 33

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "../Resources/Zuno/ZunoSettingScreen.svg"
            sourceSize.width: 20
            sourceSize.height: 20
        }

        Text {
            x: 15
            width: 100
            height: 33
            text: langSetting.ZunoFunctionSelectApp
            color: "#333333"
            font.pixelSize: 18
            font.weight: Font.Normal
            font.family: FontRule.family(langSetting.loadDate)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            // Takes the focus from the search field.
            MouseArea {
                id: titleArea
                objectName: "titleArea"
                anchors.fill: parent
                onClicked: titleArea.forceActiveFocus()
            }
        }
    }

    Item {
        id: searchBlock
        x: 30
        y: 67
        width: 260
        height: 32

        Rectangle {
            width: 220
            height: 32
            color: "#FEFEFE"
            radius: 5
            border.width: 1
            border.color: "#E8E6E2"

            Row {
                anchors.fill: parent

                TextField {
                    id: searchField
                    objectName: "searchField"
                    width: parent.width - 26
                    height: 32
                    color: "#333333"
                    font.pixelSize: 12
                    font.weight: Font.Normal
                    font.family: FontRule.family(langSetting.loadDate)
                    placeholderText: langSetting.ZunoFunctionSearchApp
                    background: null
                    wrapMode: TextInput.NoWrap
                    verticalAlignment: TextInput.AlignVCenter

                    onTextChanged: {
                        if (/[\r\n]/.test(text))
                            text = text.replace(/[\r\n]/g, "")
                    }
                    onActiveFocusChanged: idRotatingImage.spinning = activeFocus
                }

                Image {
                    id: searchIcon
                    objectName: "searchIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: searchIconArea.pressed ? 14 : 16
                    height: width
                    source: searchField.activeFocus ? "../Resources/close.svg" : "../Resources/Zuno/ZunoSettingSearch.svg"
                    sourceSize.width: width
                    sourceSize.height: height

                    MouseArea {
                        id: searchIconArea
                        anchors.fill: parent
                        onClicked: {
                            if (searchField.activeFocus)
                                titleArea.forceActiveFocus()
                            else
                                searchField.forceActiveFocus()
                        }
                    }
                }
            }
        }

        Image {
            id: idRotatingImage
            objectName: "idRotatingImage"
            property bool spinning: false
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "../Resources/Zuno/ZunoSettingFlashing.svg"
            sourceSize.width: 16
            sourceSize.height: 16

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: idRotatingImage.spinning
            }
        }
    }

    Rectangle {
        id: listPanel
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 112
        anchors.bottomMargin: 112
        color: "#FEFEFE"
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"

        Rectangle {
            width: parent.width
            height: 24
            color: "#F5F5F5"
            radius: 5
            border.width: 1
            border.color: "#E8E6E2"

            HeaderText {
                width: 134
                text: langSetting.ZunoFunctionName
            }
            Divider { x: 133 }
            HeaderText {
                x: 134
                width: 250
                text: langSetting.ZunoFunctionAppPosition
            }
        }

        ListView {
            id: appListView
            objectName: "appListView"
            property int selectedRow: -1
            y: 24
            width: parent.width
            height: parent.height - 24 - 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            spacing: 0
            keyNavigationEnabled: false
            model: appModel

            delegate: Rectangle {
                id: appRow
                required property int index
                required property string icon
                required property string name
                required property string exe
                width: appListView.width
                height: 24
                color: appListView.selectedRow === index ? "#33333333"
                       : (rowArea.containsMouse ? "#EFF2F4" : "transparent")

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        appListView.selectedRow = appRow.index
                        submitBtn.enabled = true
                    }
                }

                Image {
                    objectName: "appIcon"
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    fillMode: Image.PreserveAspectFit
                    source: appRow.icon === "" ? "" : (appRow.icon.startsWith("file:") ? appRow.icon : FilePaths.toUrl(appRow.icon))
                }

                Text {
                    objectName: "appName"
                    x: 20
                    width: 134 - 20 - 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: appRow.name
                    color: "#333333"
                    font.pixelSize: 14
                    font.weight: Font.Normal
                    font.family: FontRule.family(langSetting.loadDate)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }

                Divider { x: 133 }

                Text {
                    objectName: "appPath"
                    x: 134 + 5
                    width: 250 - 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: appRow.exe
                    color: "#7E7E7E"
                    font.pixelSize: 12
                    font.weight: Font.Normal
                    font.family: FontRule.family(langSetting.loadDate)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }

    PickerButton {
        id: submitBtn
        objectName: "submitBtn"
        x: 100
        enabled: false
        text: langSetting.submit
        textColor: "#FFFFFF"
        face: !enabled ? "#B1B1B1" : (hovering ? "#00A0F3" : "#1E95D4")
        onClicked: popup.submit()
    }

    PickerButton {
        id: cancelBtn
        objectName: "cancelBtn"
        x: 246
        text: langSetting.cancel
        textColor: "#333333"
        face: hovering ? "#EEF2F4" : "#F3F3F3"
        onClicked: {
            popup.close()
            idRotatingImage.spinning = false
        }
    }

    component HeaderText: Text {
        height: 24
        color: "#333333"
        font.pixelSize: 12
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    component Divider: Rectangle {
        width: 1
        height: 24
        color: "#E8E6E2"
    }

    // Only their own faces show hover; the areas that track the pointer
    // take no clicks.
    component PickerButton: Button {
        id: pickerButton
        property color face
        property color textColor
        readonly property bool hovering: hoverArea.containsMouse
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 49
        width: 136
        height: 31
        hoverEnabled: false
        padding: 0

        background: Rectangle {
            color: pickerButton.face
            radius: 5
            border.width: 1
            border.color: "#8E8E8F"
        }

        contentItem: Text {
            text: pickerButton.text
            color: pickerButton.textColor
            font.pixelSize: 12
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            id: hoverArea
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }
    }
}
