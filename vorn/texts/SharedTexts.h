#pragma once
// Process-wide start-up values of the language choice, and the texts that the
// tray menu and the accessory pop-up window keep outside the text table.
// Set once at start-up by CppLangSetting::initLanguage; the four tray texts
// also follow every language switch.

#include <QString>

extern QString startupLanguage;
extern int startupButtonWidth;

extern QString checkUpdateText;
extern QString downloadUpdateText;
extern QString updateNowText;
extern QString quitAppText;

extern QString dockConnectedText;
extern QString graphicsConnectedText;

namespace vorn::texts {

struct TrayMenuTexts {
    QString checkUpdate;
    QString downloadUpdate;
    QString updateNow;
    QString quitApp;
};

// The tray-menu texts of a language name: "Chinese", "Korean" and "Japanese"
// have their own; any other name gives the English texts.
TrayMenuTexts trayMenuTextsFor(const QString& language);

// Sets the four tray-menu values above to those of a language name.
void applyTrayMenuTexts(const QString& language);

} // namespace vorn::texts
