import QtQuick
import QtQuick.Layouts

// The Zuno settings column, the Zuno page's second view: the mode-key, the
// Copilot-key and the brightness card.
CardColumn {
    id: zunoSettingExpander
    objectName: "zunoSettingExpander"

    ZunoSettingExpModeRec {
        id: zunoSettingExpModeRec
        objectName: "zunoSettingExpModeRec"
        Layout.alignment: Qt.AlignLeft
    }
    ZunoSettingExpCopilotRec {
        id: zunoSettingExpCopilotRec
        objectName: "zunoSettingExpCopilotRec"
        Layout.alignment: Qt.AlignLeft
    }
    ZunoSettingExpBrightnessRec {
        id: zunoSettingExpBrightnessRec
        objectName: "zunoSettingExpBrightnessRec"
        Layout.alignment: Qt.AlignLeft
    }
}
