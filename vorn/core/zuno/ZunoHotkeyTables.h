#pragma once
// The fixed tables of the Zuno mode key and hot keys: the suggested
// shortcuts, the on-screen-display entries, the names of keys and modifiers,
// and the text forms of a captured hot key. Key codes are virtual-key codes.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vorn::core {

struct HotkeySuggestion {
    QString label;
    QList<quint8> keys; // pressed in this order
};

struct PopupEntry {
    QString text;    // a key text that the display replaces by the localised one
    QString svgPath; // relative to the display's document
};

struct ModifierKey {
    quint32 code;
    const char* name;
};

// The twelve suggestions; the index is what the setting "Suggest" stores.
QList<HotkeySuggestion> buildHotkeySuggestions();

// The five display entries by key (2101..2103 power modes, 2200/2300 touchpad).
QMap<int, PopupEntry> buildPopupTable();

// The modifiers in the order a hot key lists them: LCtrl, RCtrl, LShift,
// RShift, LAlt, RAlt, LWin, RWin.
const QList<ModifierKey>& modifierKeys();

// The display name of a key; empty for modifiers, F13 and keys that type
// nothing printable.
QString virtualKeyName(quint32 virtualKey);

// A captured hot key as stored: "0xA2+0x41".
QString hotkeyCodesText(const QList<quint32>& codes);

// The keys of a stored hot key: each "+" part read as an unsigned 16-bit
// number ("0x" hexadecimal, a leading "0" octal, else decimal), keeping the
// low byte of each part that reads and whose low byte is not 0.
QList<quint8> parseHotkeyCodes(const QString& text);

} // namespace vorn::core
