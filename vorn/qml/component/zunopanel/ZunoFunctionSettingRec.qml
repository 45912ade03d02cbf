import QtQuick
import "fontRule.js" as FontRule

// The all-in-one card of the Zuno functions: a header that opens and closes
// five sections at once (mode key, Copilot key, rotation lock, brightness,
// keyboard wake-up). Only its two drop-downs act; the switches and the slider
// keep their state in the card. It also keeps the accessory's product name,
// model and serial number for whoever shows it.
Item {
    id: card

    property int recWidth: 436
    property int recHeigh: 70
    property int recFront: 14
    property int expandFront: 12
    property bool isExpand: false
    property bool isVisibleMode: false
    property bool isVisibleCopilot: false
    property bool isVisibleScreen: false
    property bool isVisibleLight: false
    property bool isVisibleKeypad: false
    property var mcuName
    property var mcuModel
    property var zunoSNCode

    width: recWidth
    height: backgroundRec.height
    implicitWidth: width
    implicitHeight: height

    Component.onCompleted: {
        mcuName = "Vorn Zuno"
        mcuModel = "D5302"
        zunoSNCode = "default"
    }

    Connections {
        target: vornWebClient
        function onProductInfoUpdateResult(updateResult) {
            if (updateResult === 0) {
                console.log("detail_test: arrayValue: Accessory Zuno info update failed !")
                return
            }
            if (updateResult !== 1 && updateResult !== 2)
                return
            const code = productUpdateData.accessoryCode()
            if (code !== "4") {
                if (updateResult === 1)
                    console.log("detail_test: arrayValue: Not found accessoryCode: " + code + ". Zuno title language update failed !")
                return
            }
            card.mcuName = productUpdateData.accessoryName()
            if (updateResult === 1) {
                console.log("detail_test: arrayValue: Accessory Zuno title update success !")
                return
            }
            card.mcuModel = productUpdateData.accessoryModel()
            console.log("detail_test: arrayValue: Accessory Zuno title and model update success at startup !")
            console.log("detail_test: arrayValue: mcuName: " + card.mcuName)
            console.log("detail_test: arrayValue: mcuModel: " + card.mcuModel)
        }
    }

    Connections {
        target: pipeClient
        function onGetVornZunoSnCodeResultSignal(snCode) {
            console.log("zuno sn code is " + snCode)
            card.zunoSNCode = snCode
        }
    }

    Rectangle {
        id: backgroundRec
        width: card.recWidth
        height: card.isExpand ? zunoFunctionSettingRec.height + zunoFunctionSettingExpand.height : card.recHeigh
        radius: 5
        color: "white"
        border.width: 1
        border.color: "#E8E6E2"
    }

    Rectangle {
        id: zunoFunctionSettingRec
        width: card.recWidth
        height: card.recHeigh
        radius: 5
        color: "#FCFBFB"
        border.width: 1
        border.color: "#E8E6E2"

        Image {
            id: zunoDevInfoImg
            x: 19
            y: 25
            width: 20
            height: 20
            source: "../Resources/infordock.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            smooth: true
        }

        SectionText {
            id: zunoDevInfoText
            x: 60
            y: 25
            text: langSetting.ZunoFunctionSetting
        }

        Image {
            id: zunoDevInfoPath
            objectName: "zunoDevInfoPath"
            x: 391
            y: 32
            width: 12
            height: 6
            source: "../Resources/pathDown.svg"
            sourceSize.width: 12
            sourceSize.height: 6
            smooth: true
        }

        MouseArea {
            objectName: "headerArea"
            anchors.fill: parent
            onClicked: {
                userOpened = false
                zunoDevInfoPath.source = card.isExpand ? "../Resources/pathDown.svg" : "../Resources/pathUp.svg"
                card.isExpand = !card.isExpand
                card.isVisibleMode = card.isExpand
                card.isVisibleCopilot = card.isExpand
                card.isVisibleScreen = card.isExpand
                card.isVisibleLight = card.isExpand
                card.isVisibleKeypad = card.isExpand
            }
        }
    }

    Item {
        id: zunoFunctionSettingExpand
        objectName: "zunoFunctionSettingExpand"
        anchors.top: zunoFunctionSettingRec.bottom
        width: card.recWidth
        height: card.isExpand ? sections.height : 0
        visible: card.isExpand

        MouseArea {
            anchors.fill: parent
            onClicked: userOpened = false
        }

        Column {
            id: sections
            width: parent.width

            Section {
                id: idMode
                objectName: "idMode"
                shown: card.isVisibleMode

                SectionText { x: 60; y: 17; text: langSetting.ZunoFunctionMode }
                DescriptionText { x: 60; y: 37; text: langSetting.ZunoFunctionModeDesc }
                ZunoFunctionCopilotDropdown {
                    id: zunoFunctionCopilotDropdown1
                    objectName: "zunoFunctionCopilotDropdown1"
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                }
            }

            Section {
                id: idCopilot
                objectName: "idCopilot"
                shown: card.isVisibleCopilot

                SectionText {
                    x: 60
                    anchors.verticalCenter: parent.verticalCenter
                    text: langSetting.ZunoFunctionCopilot
                }
                ZunoFunctionCopilotDropdown {
                    id: zunoFunctionCopilotDropdown2
                    objectName: "zunoFunctionCopilotDropdown2"
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                }
            }

            Section {
                id: idScreen
                objectName: "idScreen"
                shown: card.isVisibleScreen

                Item {
                    id: lockRotationText
                    x: 60
                    width: card.recWidth - 60 - 121
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        anchors.fill: parent
                        text: langSetting.lockRotationTitleText
                        color: "#333333"
                        font.pixelSize: card.recFront
                        font.weight: Font.Normal
                        font.family: FontRule.family(langSetting.loadDate)
                        verticalAlignment: Text.AlignTop
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: userOpened = false
                    }
                }

                ZunoStateSwitch {
                    id: smartChargeSwitch
                    objectName: "smartChargeSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Section {
                id: idLight
                objectName: "idLight"
                shown: card.isVisibleLight

                SectionText { x: 60; y: 17; text: langSetting.ZunoFunctionLight }
                DescriptionText { x: 60; y: 37; text: langSetting.ZunoFunctionLightDesc }
                CustomSlider {
                    objectName: "lightSlider"
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                }
            }

            Section {
                id: idKeypad
                objectName: "idKeypad"
                shown: card.isVisibleKeypad
                sectionHeight: 106
                separator: false

                SectionText { x: 60; y: 17; text: langSetting.ZunoFunctionKeypad }
                DescriptionText {
                    x: 60
                    y: 37
                    // 40 px left of the state text, which lies 10 px left of the switch.
                    width: keypadSwitch.x - 10 - keypadSwitch.stateTextWidth - 40 - 60
                    text: langSetting.ZunoFunctionKeypadDesc
                    wrapMode: Text.WordWrap
                }
                ZunoStateSwitch {
                    id: keypadSwitch
                    objectName: "keypadSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 30
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    // A section of the body: shown with its flag at its height, else 0 high;
    // a line on the first pixel row of what follows it.
    component Section: Item {
        property bool shown: false
        property real sectionHeight: 70
        property bool separator: true
        width: card.recWidth
        height: shown ? sectionHeight : 0
        visible: shown

        Rectangle {
            y: parent.height
            width: parent.width
            height: 1
            color: "#E8E6E2"
            visible: parent.separator
        }
    }

    component SectionText: CardText {
        font.pixelSize: card.recFront
    }

    component DescriptionText: CardText {
        font.pixelSize: card.expandFront
        font.weight: Font.Light
    }
}
