import QtQuick
import QtQuick.Layouts

// The Zuno settings column, the Zuno page's second view: the mode-key, the
// Copilot-key and the brightness card.
CardColumn {
    id: zunoSettingExpander

    ZunoSettingExpModeRec { id: zunoSettingExpModeRec; Layout.alignment: Qt.AlignLeft }
    ZunoSettingExpCopilotRec { id: zunoSettingExpCopilotRec; Layout.alignment: Qt.AlignLeft }
    ZunoSettingExpBrightnessRec { id: zunoSettingExpBrightnessRec; Layout.alignment: Qt.AlignLeft }
}
