import QtQuick
import QtQuick.Controls.Basic
import "fontRule.js" as FontRule

// The look that the drop-downs share: a white rounded box with a small arrow,
// and a shadowed list that opens 90 px above the box's bottom edge, 36 px per
// entry, with the current entry marked. Its users decide placement, widths
// and what opening the list does besides.
ComboBox {
    id: control

    // Sizes of the shared look; the drop-downs of the cards change a few.
    property real entryHeight: 36
    property int fontSize: 12
    property real textPadding: 7
    property real entryTextPadding: 3
    property size markerSize: Qt.size(3, 15)
    property size arrowSize: Qt.size(7.33, 4)
    property real arrowTop: 14
    property color textColor: "#333333"
    property int popupHeight: entryHeight * (model ? model.length : 0) + 2
    // The list's width; its entries fill it less 2 px.
    property real popupWidth: width
    // Where the list's top edge lies below the box's top edge.
    property real popupTop: height - 90
    // When true, a click on an entry is taken by the entry and reported by
    // entryClicked: the combo box neither selects nor activates it.
    property bool entryTakesClick: false

    signal entryClicked(int index)

    height: 32

    background: Rectangle {
        color: "#FEFEFE"
        radius: 5
        border.width: 1
        border.color: "#E8E6E2"
    }

    contentItem: Text {
        text: control.displayText
        leftPadding: control.textPadding
        color: control.textColor
        font.pixelSize: control.fontSize
        font.family: FontRule.family(langSetting.loadDate)
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Image {
        x: control.width - width - 7
        y: control.arrowTop
        width: control.arrowSize.width
        height: control.arrowSize.height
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
        height: control.entryHeight
        // The entry under the pointer becomes the highlighted one.
        hoverEnabled: true
        highlighted: control.highlightedIndex === index

        contentItem: Text {
            text: entry.modelData
            leftPadding: control.entryTextPadding
            color: entry.isCurrent ? Qt.rgba(51 / 255, 51 / 255, 51 / 255, 1) : "#7E7E7E"
            font.pixelSize: control.fontSize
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
                width: control.markerSize.width
                height: control.markerSize.height
                radius: 2
                color: "#1E95D4"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.isCurrent
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: control.entryTakesClick
            onClicked: control.entryClicked(entry.index)
        }
    }

    popup: Popup {
        x: 0
        y: control.popupTop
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
            layer.effect: ShadowEffect {
                horizontalOffset: 1
                verticalOffset: 1
                radius: 5
                color: "#80000000"
            }
        }
    }
}
