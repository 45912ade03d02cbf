#pragma once
// The value names under the Zuno settings key and the words they hold.
// "Menual" is spelled so on purpose: stored settings and the pages use it.

#include <QString>

namespace vorn::core::zuno {

inline const QString copilotKeyState = QStringLiteral("CopilotKeyState");
inline const QString screenRotation = QStringLiteral("ScreenRotation");
inline const QString wakeupKeyValue = QStringLiteral("WakeupKeyValue");
inline const QString modeKey = QStringLiteral("ModeKey");
inline const QString hotkey = QStringLiteral("Hotkey");
inline const QString quickStart = QStringLiteral("QuickStart");
inline const QString mode = QStringLiteral("Mode");
inline const QString app = QStringLiteral("App");
inline const QString file = QStringLiteral("File");
inline const QString folder = QStringLiteral("Folder");
inline const QString suggest = QStringLiteral("Suggest");
inline const QString menual = QStringLiteral("Menual");
inline const QString menualText = QStringLiteral("MenualText");

} // namespace vorn::core::zuno
