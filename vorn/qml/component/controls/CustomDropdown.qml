import QtQuick

// The drop-down of the settings panels. Opening its list clears the root's
// userOpened, so that the next click on the account picture opens the user
// menu again. Its users act on activated.
DropdownBase {
    id: control

    // Kept by users to tell a change from a repeated choice.
    property int previousIndex: -1

    // A language switch gives the entries new words, on which the combo box
    // would show its first entry: the entry shown stays. The count is
    // reported before the entry is reset.
    property int indexAcrossModel: -1

    onCountChanged: indexAcrossModel = currentIndex
    onModelChanged: {
        if (indexAcrossModel >= 0 && indexAcrossModel < count)
            currentIndex = indexAcrossModel
    }

    width: parent.width
    anchors.verticalCenter: parent.verticalCenter

    Connections {
        target: control.popup
        function onOpened() { userOpened = false }
    }
}
