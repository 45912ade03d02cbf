import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The first card of the PC's page: a header that unfolds nine rows of facts
// about the PC. The facts are read once at creation, the storage sizes at
// every unfolding; the web service's name of the PC replaces the device name.
Item {
    id: deviceInfoRec

    property int recWidth: 436
    property int recHeigh: 70
    property bool expand: false

    width: recWidth
    height: expand ? backfroundRec.height : recHeigh
    implicitWidth: width
    implicitHeight: height

    // The name of the Vorn Brio model, whatever the web service calls it.
    readonly property string brioName: "Talvex Vorn Brio"

    function brioNamed() {
        if (deviceInfos.isDeviceVornBrio() === 1)
            deviceNamesText.text = brioName
    }

    Component.onCompleted: {
        deviceNamesText.text = deviceInfos.getProductName()
        productTypesText.text = deviceInfos.getProductModel()
        serialNumbersText.text = deviceInfos.getSerialNumber()
        processorsText.text = deviceInfos.getProcessor()
        gpuTypesText.text = deviceInfos.getGpuType()
        memorySizesText.text = deviceInfos.getMemorySize()
        biosVersionsText.text = deviceInfos.getBiosVersion()
        operatingSystemTypesText.text = deviceInfos.getOperatingSystemType()
        brioNamed()
    }

    Connections {
        target: vornWebClient
        function onGetVornDeviceNameSuccess(deviceName) {
            console.log("deviceName: " + deviceName)
            deviceNamesText.text = deviceName
            deviceInfoRec.brioNamed()
        }
    }

    Rectangle {
        id: backfroundRec

        width: deviceInfoRec.recWidth
        height: deviceInfoRec.expand ? devInfoRec.height + deviceInfoCur.height + 7 : deviceInfoRec.recHeigh
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"

        Rectangle {
            id: devInfoRec

            width: deviceInfoRec.recWidth
            height: deviceInfoRec.recHeigh
            radius: 5
            color: "#FCFBFB"
            border.width: 1
            border.color: "#E8E6E2"

            Image {
                id: devInfoImg
                x: 19
                y: 25
                width: 20
                height: 20
                source: "../Resources/vorninfor.svg"
                sourceSize.width: 20
                sourceSize.height: 20
                smooth: true
            }

            Text {
                id: devInfoText
                x: 60
                y: 25
                text: langSetting.deviceInfo
                color: "#333333"
                font.pixelSize: 14
                font.weight: Font.Normal
                font.family: FontRule.family(langSetting.loadDate)
                textFormat: Text.RichText
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                id: devInfoPath
                anchors.right: parent.right
                anchors.rightMargin: 30
                y: 32
                width: 12
                height: 6
                source: deviceInfoRec.expand ? "../Resources/pathUp.svg" : "../Resources/pathDown.svg"
                sourceSize.width: 12
                sourceSize.height: 6
                smooth: true
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    userOpened = false
                    if (!deviceInfoRec.expand)
                        storageSizesText.text = deviceInfos.getStorageSize()
                    deviceInfoRec.expand = !deviceInfoRec.expand
                }
            }
        }

        Rectangle {
            id: deviceInfoCur

            anchors.top: devInfoRec.bottom
            anchors.topMargin: 2
            x: 2
            width: deviceInfoRec.recWidth - 4
            height: deviceInfoRec.expand ? rows.valuesHeight + 40 : 0
            visible: deviceInfoRec.expand

            Item {
                id: rows

                // The panel is as tall as the nine value fields plus 40.
                readonly property real valuesHeight: deviceNamesText.height + productTypesText.height
                    + serialNumbersText.height + processorsText.height + gpuTypesText.height
                    + memorySizesText.height + storageSizesText.height + biosVersionsText.height
                    + operatingSystemTypesText.height

                x: 54
                y: 20
                visible: deviceInfoRec.expand

                FactLabel { id: deviceNameText; text: langSetting.deviceName }
                FactValue { id: deviceNamesText }
                FactLabel { id: productTypeText; y: deviceNamesText.y + deviceNamesText.height; text: langSetting.deviceModel }
                FactValue { id: productTypesText; y: productTypeText.y }
                FactLabel { id: serialNumberText; y: productTypesText.y + productTypesText.height; text: langSetting.serialNumber }
                FactValue { id: serialNumbersText; y: serialNumberText.y }
                FactLabel { id: processorText; y: serialNumbersText.y + serialNumbersText.height; text: langSetting.processor }
                FactValue { id: processorsText; y: processorText.y }
                FactLabel { id: gpuTypeText; y: processorsText.y + processorsText.height; text: langSetting.gpu }
                FactValue { id: gpuTypesText; y: gpuTypeText.y }
                FactLabel { id: memorySizeText; y: gpuTypesText.y + gpuTypesText.height; text: langSetting.memory }
                FactValue { id: memorySizesText; y: memorySizeText.y }
                FactLabel { id: storageSizeText; y: memorySizesText.y + memorySizesText.height; text: langSetting.storage }
                FactValue { id: storageSizesText; y: storageSizeText.y }
                FactLabel { id: biosVersionText; y: storageSizesText.y + storageSizesText.height; text: langSetting.biosVer }
                FactValue { id: biosVersionsText; y: biosVersionText.y }
                FactLabel { id: operatingSystemTypeText; y: biosVersionsText.y + biosVersionsText.height; text: langSetting.systemVer }
                FactValue { id: operatingSystemTypesText; y: operatingSystemTypeText.y }
            }
        }
    }

    // A read-only text area: its text can be selected, not changed.
    component FactText: TextArea {
        readOnly: true
        selectByMouse: true
        leftPadding: 0
        rightPadding: 0
        topPadding: 4
        bottomPadding: 4
        font.pixelSize: 12
        font.weight: Font.Normal
        font.family: FontRule.family(langSetting.loadDate)
        background: null
    }
    component FactLabel: FactText { x: 0; color: "#333333" }
    component FactValue: FactText { x: 140; color: "#7E7E7E" }
}
