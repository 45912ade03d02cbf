import QtQuick
import QtQuick.Layouts

// The Zuno settings column, the Zuno page's second view: the mode-key, the
// Copilot-key and the brightness card. The page's records hold what the
// first two show of the stored settings, and the brightness card itself.
CardColumn {
    id: zunoSettingExpander
    objectName: "zunoSettingExpander"

    ZunoSettingExpModeRec {
        id: zunoSettingExpModeRec
        objectName: "zunoSettingExpModeRec"
        record: pageRecords.panel
        Layout.alignment: Qt.AlignLeft
    }
    ZunoSettingExpCopilotRec {
        id: zunoSettingExpCopilotRec
        objectName: "zunoSettingExpCopilotRec"
        record: pageRecords.panel
        Layout.alignment: Qt.AlignLeft
    }
    HeldItem {
        id: zunoSettingExpBrightnessRec
        item: pageRecords.brightnessCard
        Layout.alignment: Qt.AlignLeft
    }
}
