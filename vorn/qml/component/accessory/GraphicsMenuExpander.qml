import QtQuick
import QtQuick.Layouts

// The graphics-dock page's cards.
CardColumn {
    GraphicsInfoRec { id: graphicsInfoRec; objectName: "deviceInfoCard"; graphicsRecord: pageRecords.info; Layout.alignment: Qt.AlignLeft }
    ColumnMcuVerRec { id: mcuVerRec; Layout.alignment: Qt.AlignLeft }
    GraphicsDetailRec { id: graphicsDetailRec; objectName: "productDetailCard"; record: pageRecords.detail; Layout.alignment: Qt.AlignLeft }
    GraphicsRGBRec { id: graphicsRGBRec; record: pageRecords.rgb; Layout.alignment: Qt.AlignLeft }
}
