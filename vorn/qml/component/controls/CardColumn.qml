import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A page's column of cards: a clipping scroll view holding a one-column grid
// 30 px narrower than the view. The cards stand at their implicit sizes,
// left-aligned, so the column follows a card that opens or closes.
Item {
    id: column

    default property alias cards: grid.data

    ScrollView {
        id: view
        anchors.fill: parent
        clip: true
        contentWidth: grid.width
        contentHeight: grid.implicitHeight

        GridLayout {
            id: grid
            width: view.width - 30
            columns: 1
            columnSpacing: 3
        }
    }
}
