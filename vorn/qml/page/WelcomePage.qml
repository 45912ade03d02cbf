import QtQuick
import Qt5Compat.GraphicalEffects
import "../component/fontRule.js" as FontRule
import "windowSize.js" as WindowSize

// What the user sees until the start-up has published the back end: a
// picture, a turning busy ring and the loading text. While it is shown the
// window keeps its start size.
Item {
    id: welcomeItem

    Component.onCompleted: {
        console.log("WelcomePage load---")
        WindowSize.follow(mainWindow, visible, Number(SCREEN_WIDTH), Number(SCREEN_HEIGHT))
    }
    onVisibleChanged: WindowSize.follow(mainWindow, visible, Number(SCREEN_WIDTH), Number(SCREEN_HEIGHT))

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 192
        width: 250
        height: 157
        source: "../Resources/Login.svg"
        sourceSize.width: width
        sourceSize.height: height
    }

    // A blue tail runs round a pale ring: a conical gradient clipped to the
    // ring turns once every 800 ms, with a dot at its head.
    Item {
        id: busyRing

        anchors.horizontalCenter: parent.horizontalCenter
        y: 480
        width: 56
        height: 56

        Rectangle {
            id: ringShape

            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 5
            border.color: "#F2F3F4"
        }

        Item {
            anchors.fill: parent

            ConicalGradient {
                anchors.fill: parent
                source: ringShape
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#F2F3F4" }
                    GradientStop { position: 1.0; color: "#60B5E2" }
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 5
                height: 5
                radius: 2.5
                color: "#60B5E2"
            }

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 800
                loops: Animation.Infinite
                running: welcomeItem.visible
            }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 573
        text: langSetting.loadDate
        color: "#9E9E9E"
        font.pixelSize: 12
        font.family: FontRule.family(langSetting.loadDate)
    }
}
