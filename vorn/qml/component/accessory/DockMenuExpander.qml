import QtQuick
import QtQuick.Layouts

// The dock page's cards.
CardColumn {
    DockDeviceInfoRec { id: dockDeviceInfoRec; objectName: "deviceInfoCard"; record: pageRecords.info; Layout.alignment: Qt.AlignLeft }
    ColumnMcuVerRec { id: mcuVerRec; Layout.alignment: Qt.AlignLeft }
    DockProductDetailRec { id: dockProductDetailRec; objectName: "productDetailCard"; record: pageRecords.detail; Layout.alignment: Qt.AlignLeft }
    DockLedRec { id: dockLedControlRec; record: pageRecords.led; Layout.alignment: Qt.AlignLeft }
}
