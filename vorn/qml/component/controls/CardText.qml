import QtQuick
import "fontRule.js" as FontRule

// A text of a card: "#333333", weight 400, the language's font, rich text,
// centred vertically; its users give the size.
Text {
    color: "#333333"
    font.weight: Font.Normal
    font.family: FontRule.family(langSetting.loadDate)
    textFormat: Text.RichText
    verticalAlignment: Text.AlignVCenter
}
