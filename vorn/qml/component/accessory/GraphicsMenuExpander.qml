import QtQuick
import QtQuick.Layouts

// The graphics-dock page's cards.
CardColumn {
    GraphicsInfoRec { id: graphicsInfoRec; Layout.alignment: Qt.AlignLeft }
    ColumnMcuVerRec { id: mcuVerRec; Layout.alignment: Qt.AlignLeft }
    GraphicsDetailRec { id: graphicsDetailRec; Layout.alignment: Qt.AlignLeft }
    GraphicsRGBRec { id: graphicsRGBRec; Layout.alignment: Qt.AlignLeft }
}
