import QtQuick
import QtQuick.Layouts

// The Zuno page's cards.
CardColumn {
    ZunoDeviceInfoRec { id: zunoDeviceInfoRec; objectName: "deviceInfoCard"; record: pageRecords.info; Layout.alignment: Qt.AlignLeft }
    ColumnMcuVerRec { id: mcuVerRec; Layout.alignment: Qt.AlignLeft }
    ZunoFunctionSettingListRec {
        id: zunoFunctionSettingListRec
        objectName: "zunoFunctionSettingListRec"
        Layout.alignment: Qt.AlignLeft
    }
    ZunoProductDetailRec { id: zunoProductDetailRec; objectName: "productDetailCard"; record: pageRecords.detail; Layout.alignment: Qt.AlignLeft }
}
