import QtQuick
import QtQuick.Controls.Basic

// The graphics dock's lighting: a switch turns the lamp on or off, and while
// it is on a row of five colour tabs chooses its colour. It shows what its
// record (a GraphicsRGBRecord) has from the service. Each change is one
// request to the service; switch and tabs stay locked until the answer or the
// shared reset timer, and any answer but "successed" puts back the selection
// the service confirmed last.
Item {
    id: graphicsRGBCard

    property GraphicsRGBRecord record

    property int recWidth: 436
    property int recHeight: 70
    readonly property bool expand: graphicsRGBSwitch.selected
    property bool previousGraphicsRGBSwitchSeleted: false
    property int previousGraphicsRGBSelected: -1
    property bool setGraphicsRGBFlag: true

    readonly property var colourWords: record.colourWords

    width: recWidth
    height: expand ? recHeight + 90 + 7 : recHeight
    implicitWidth: width
    implicitHeight: height

    function request(word) {
        pipeClient.setGraphicsRGB(word)
        pipeClient.settingFlagReset()
        setGraphicsRGBFlag = false
    }

    // A report of the service: on with the tab of its colour, or off (the
    // tab stays).
    function showReported(on, tab) {
        graphicsRGBSwitch.selected = on
        previousGraphicsRGBSwitchSeleted = on
        if (tab >= 0) {
            colorTabBar.currentIndex = tab
            previousGraphicsRGBSelected = tab
        }
    }

    Component.onCompleted: {
        if (record.reportedOn !== undefined)
            showReported(record.reportedOn, record.reportedTab)
    }

    Connections {
        target: graphicsRGBCard.record
        function onReported(tab) {
            graphicsRGBCard.showReported(tab >= 0, tab)
        }
    }

    Connections {
        target: pipeClient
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
