import QtQuick
import QtQuick.Layouts

// The dock page's cards.
CardColumn {
    DockDeviceInfoRec { id: dockDeviceInfoRec; Layout.alignment: Qt.AlignLeft }
    ColumnMcuVerRec { id: mcuVerRec; Layout.alignment: Qt.AlignLeft }
    DockProductDetailRec { id: dockProductDetailRec; Layout.alignment: Qt.AlignLeft }
    DockLedRec { id: dockLedControlRec; Layout.alignment: Qt.AlignLeft }
}
