import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import "fontRule.js" as FontRule

// The look that the drop-downs share: a white rounded box with a small arrow,
// and a shadowed list that opens 90 px above the box's bottom edge, 36 px per
// entry, with the current entry marked. Its users decide placement, widths
// and what opening the list does besides.
ComboBox {
    id: control

    property int popupHeight: 36 * (model ? model.length : 0) + 2
    // The list's width; its entries fill it less 2 px.
    property real popupWidth: width

    height: 32

    background: Rectangle {
        color: "#FEFEFE"
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"
    }

    contentItem: Text {
        text: control.displayText
        leftPadding: 7
        color: "#333333"
        font.pixelSize: 12
        font.family: FontRule.family(langSetting.loadDate)
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Image {
        x: control.width - width - 7
        y: 14
        width: 7.33
        height: 4
        source: "../Resources/pathDown.svg"
        sourceSize.width: width
        sourceSize.height: height
        smooth: true
    }

    delegate: ItemDelegate {
        id: entry

        required property int index
        required property string modelData
        readonly property bool isCurrent: control.currentIndex === index

        width: control.popupWidth - 2
        height: 36
        // The entry under the pointer becomes the highlighted one.
        hoverEnabled: true
        highlighted: control.highlightedIndex === index

        contentItem: Text {
            text: entry.modelData
            leftPadding: 3
            color: entry.isCurrent ? Qt.rgba(51 / 255, 51 / 255, 51 / 255, 1) : "#7E7E7E"
            font.pixelSize: 12
            font.family: FontRule.family(langSetting.loadDate)
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 5
            border.width: 0
            color: entry.isCurrent ? Qt.lighter("#333333", 4) : (entry.highlighted ? "#EFF2F4" : "#FEFEFE")

            Rectangle {
                width: 3
                height: 15
                radius: 2
                color: "#1E95D4"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.isCurrent
            }
        }
    }

    popup: Popup {
        x: 0
        y: control.height - 90
        width: control.popupWidth
        height: control.popupHeight
        padding: 1

        // No entry items exist while the list is closed.
        contentItem: ListView {
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
        }

        background: Rectangle {
            color: "#FEFEFE"
            radius: 10
            border.width: 0
            layer.enabled: true
            layer.effect: DropShadow {
                horizontalOffset: 1
                verticalOffset: 1
                radius: 5
                color: "#80000000"
            }
        }
    }
}
