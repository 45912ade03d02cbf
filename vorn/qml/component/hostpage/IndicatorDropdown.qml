import QtQuick

// Chooses what the PC's indicator light shows: the power state, disk
// activity or an accessory's attachment. It lies in a list row, shown while
// the row's index is 3, and follows the device information's report of the
// light's function.
DropdownBase {
    id: indicatorDropdown

    property int previousIndex: currentIndex

    width: 195
    height: 40
    visible: index === 3
    anchors.left: titleImage1.right
    anchors.leftMargin: 273
    anchors.right: parent.right
    anchors.rightMargin: 22
    anchors.top: parent.top
    anchors.topMargin: 24
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 21
    model: ["电源指示", "硬盘读写状态", "配件接入指示"]
    popupWidth: 195
    popupTop: height - 50
    fontSize: 18
    textPadding: 21
    entryHeight: 48
    entryTextPadding: 14
    markerSize: Qt.size(4, 20)
    arrowSize: Qt.size(9.95, 5.43)
    arrowTop: 17
    entryTakesClick: true

    Component.onCompleted: {
        currentIndex = initialLedStatus
        previousIndex = initialLedStatus
    }

    onEntryClicked: function(position) {
        if (position !== previousIndex) {
            deviceInfos.requestLedControl(position)
            currentIndex = position
            previousIndex = position
        }
        popup.close()
    }

    Connections {
        target: deviceInfos
        function onLedControlCompleted(index) {
            indicatorDropdown.currentIndex = index
            indicatorDropdown.previousIndex = index
        }
    }
}
