import QtQuick

// The drop-down of the settings panels. Opening its list clears the root's
// userOpened, so that the next click on the account picture opens the user
// menu again. Its users act on activated.
DropdownBase {
    id: control

    // Kept by users to tell a change from a repeated choice.
    property int previousIndex: -1
    property bool initialized: false
    property bool isSettingProgrammatically: false

    signal indexChange(int index)

    width: parent.width
    anchors.verticalCenter: parent.verticalCenter

    Connections {
        target: control.popup
        function onOpened() { userOpened = false }
    }
}
