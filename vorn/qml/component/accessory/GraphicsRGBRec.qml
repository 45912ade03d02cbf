import QtQuick
import QtQuick.Controls.Basic

// The graphics dock's lighting: a switch turns the lamp on or off, and while
// it is on a row of five colour tabs chooses its colour. Each change is one
// request to the service; switch and tabs stay locked until the answer or the
// shared reset timer, and any answer but "successed" puts back the selection
// the service confirmed last.
Item {
    id: graphicsRGBCard

    property int recWidth: 436
    property int recHeight: 70
    readonly property bool expand: graphicsRGBSwitch.selected
    property bool previousGraphicsRGBSwitchSeleted: false
    property int previousGraphicsRGBSelected: -1
    property bool setGraphicsRGBFlag: true

    // The colour words by tab index.
    readonly property var colourWords: ["white", "blue", "yellow", "green", "red"]

    width: recWidth
    height: expand ? recHeight + 90 + 7 : recHeight
    implicitWidth: width
    implicitHeight: height

    function request(word) {
        pipeClient.setGraphicsRGB(word)
        pipeClient.settingFlagReset()
        setGraphicsRGBFlag = false
    }

    Component.onCompleted: {
        const link = pipeClient.getConnectModelLink()
        if (link === "graphics" || link === "graphicscirra") {
            pipeClient.getGraphicsRGB()
            console.log("graphics rgb rec completed with graphics.")
        } else {
            graphicsRGBSwitch.selected = false
            previousGraphicsRGBSwitchSeleted = false
            console.log("graphics rgb rec completed with no graphics.")
        }
    }

    Connections {
        target: pipeClient
        function onChangeAccessoryType(changeType) {
            console.log("change type is: " + changeType)
            if (changeType === "graphics" || changeType === "graphicscirra")
                pipeClient.getGraphicsRGB()
        }
        function onGraphicsRGBStatusSignal(graphicsRGBStatus) {
            console.log("Graphics rgb status is: " + graphicsRGBStatus)
            const tab = graphicsRGBCard.colourWords.indexOf(graphicsRGBStatus)
            graphicsRGBSwitch.selected = tab >= 0
            graphicsRGBCard.previousGraphicsRGBSwitchSeleted = tab >= 0
            if (tab >= 0) {
                colorTabBar.currentIndex = tab
                graphicsRGBCard.previousGraphicsRGBSelected = tab
            }
            const known = tab >= 0 || graphicsRGBStatus === "shutdown"
            console.log("Graphics rgb status is " + (known ? graphicsRGBStatus : "unexpected") + " when graphics connected.")
        }
        function onSetGraphicsRGBResultSignal(setGraphicsRGBResult) {
            console.log("Graphics rgb setting result is: " + setGraphicsRGBResult)
            graphicsRGBCard.setGraphicsRGBFlag = true
            if (setGraphicsRGBResult === "successed") {
                graphicsRGBCard.previousGraphicsRGBSwitchSeleted = graphicsRGBSwitch.selected
                graphicsRGBCard.previousGraphicsRGBSelected = colorTabBar.currentIndex
            } else {
                graphicsRGBSwitch.selected = graphicsRGBCard.previousGraphicsRGBSwitchSeleted
                colorTabBar.currentIndex = graphicsRGBCard.previousGraphicsRGBSelected
            }
        }
        function onSettingFlagResetSignal() {
            console.log("graphics rgb rec has received setting flag reset signal.")
            graphicsRGBCard.setGraphicsRGBFlag = true
        }
    }

    Rectangle {
        id: graphicsRGBBackgroundRec

        width: graphicsRGBCard.recWidth
        height: graphicsRGBCard.height
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"

        Rectangle {
            id: graphicsRGBRec

            width: graphicsRGBCard.recWidth
            height: graphicsRGBCard.recHeight
            radius: 5
            color: "#FCFBFB"
            border.width: 1
            border.color: "#E8E6E2"

            Image {
                x: 19
                y: 25
                width: 20
                height: 21
                source: "../Resources/graphicsRGB.svg"
                sourceSize.width: 20
                sourceSize.height: 21
                smooth: true
            }

            CardText {
                x: 60
                y: 25
                text: langSetting.ledColoer
                font.pixelSize: 14
            }

            CardText {
                objectName: "stateText"
                anchors.right: parent.right
                anchors.rightMargin: 73
                y: 26
                text: graphicsRGBSwitch.selected ? langSetting.openSwitch : langSetting.closeSwitch
                font.pixelSize: 12
            }

            MouseArea {
                anchors.fill: parent
                onClicked: userOpened = false
            }

            GraphicsRGBSwitch {
                id: graphicsRGBSwitch
                objectName: "graphicsRGBSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 23
                y: 25
                enabled: graphicsRGBCard.setGraphicsRGBFlag
                onClicked: {
                    console.log(selected ? "Graphics RGB ON!" : "Graphics RGB OFF!")
                    userOpened = false
                    graphicsRGBCard.request(selected ? "on" : "shutdown")
                }
            }
        }

        Rectangle {
            id: graphicsRGBExpander

            anchors.top: graphicsRGBRec.bottom
            anchors.topMargin: 2
            x: 2
            width: graphicsRGBCard.recWidth - 4
            height: graphicsRGBSwitch.selected ? 90 : 0
            visible: graphicsRGBSwitch.selected

            TabBar {
                id: colorTabBar
                objectName: "colorTabBar"

                x: 45
                height: 90
                spacing: 17
                leftPadding: 23
                topPadding: 20
                enabled: graphicsRGBCard.setGraphicsRGBFlag
                background: Rectangle { color: "transparent"; radius: 2 }

                Repeater {
                    model: graphicsRGBCard.colourWords

                    TabButton {
                        id: colourTab

                        required property int index
                        required property string modelData

                        width: 40
                        height: 40
                        enabled: graphicsRGBCard.setGraphicsRGBFlag
                        background: Item {}
                        contentItem: Image {
                            source: "../Resources/" + colourTab.modelData + "Button"
                                    + (colorTabBar.currentIndex === colourTab.index ? "Checked" : "") + ".svg"
                            sourceSize.width: 40
                            sourceSize.height: 40
                            fillMode: Image.Pad
                        }
                        onClicked: {
                            userOpened = false
                            console.log("click tab button to set graphics rgb to " + modelData + ".")
                            graphicsRGBCard.request(modelData)
                        }
                    }
                }
            }
        }
    }

}
