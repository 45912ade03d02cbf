import QtQuick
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

    // A blue tail runs round a pale ring: the ring is stroked with a conical
    // gradient that turns once every 800 ms, with a dot at its head. Drawn on
    // a canvas, so that the first frame does not wait for the graphical
    // effects' module and shaders.
    Item {
        id: busyRing

        anchors.horizontalCenter: parent.horizontalCenter
        y: 480
        width: 56
        height: 56

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 5
            border.color: "#F2F3F4"
        }

        Item {
            anchors.fill: parent

            Canvas {
                anchors.fill: parent
                onPaint: {
                    const context = getContext("2d")
                    const middle = width / 2
                    const ringWidth = 5
                    // Counter-clockwise from 12 o'clock: blue at the head, pale at the tail's end.
                    const gradient = context.createConicalGradient(middle, middle, Math.PI / 2)
                    gradient.addColorStop(0.0, "#60B5E2")
                    gradient.addColorStop(1.0, "#F2F3F4")
                    context.reset()
                    context.lineWidth = ringWidth
                    context.strokeStyle = gradient
                    context.beginPath()
                    context.arc(middle, middle, middle - ringWidth / 2, 0, 2 * Math.PI)
                    context.stroke()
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
