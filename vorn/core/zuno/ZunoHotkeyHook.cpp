// The keyboard hook of the Zuno: while a Zuno is attached, Right Ctrl becomes
// the Copilot shortcut (Windows + C), and a hot key typed into the settings
// panel's field is captured. Keys are logged only while such a capture runs
// in the active main window: at any other time the hook sees every key of the
// session, passwords included.

#include "core/zuno/ZunoFunctionSetting.h"

#include "core/zuno/ZunoSettingNames.h"
#include "keyboard/SyntheticInput.h"

#include <QDebug>

namespace {

using vorn::keyboard::HookResult;
using vorn::keyboard::KeyMessage;
using vorn::keyboard::KeyStroke;
namespace zuno = vorn::core::zuno;

constexpr quint32 rightCtrl = 0xA3;
constexpr quint32 modeKeyCode = 0x7C; // F13, what the Zuno's mode key types
// Left Windows key, then C, in the order in which they are pressed.
const QList<quint8> copilotShortcut{0x5B, 0x43};

QDebug log()
{
    return qDebug().noquote().nospace();
}

QString codesList(const QList<quint32>& codes)
{
    QStringList texts;
    for (quint32 code : codes)
        texts.append(QString::number(code));
    return QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// Sets the capture flag and matches the hook to the current state, so it also serves as a refresh:
// setWindowsActive and onChangeAccessoryType call it after changing what the hook depends on. The
// handle is 0 while no hook is installed, which keeps repeated calls from installing a second one
// or removing one twice.
void ZunoFunctionSetting::setHotkeyMenualInputing(bool inputing)
{
    auto& keyboard = vorn::keyboard::keyboard();
    // Two independent reasons for the hook: a capture in the active window, or the Copilot key of
    // an attached Zuno. Ending a capture therefore keeps the hook while the second reason holds.
    const bool wanted = (inputing && _isWindowActive) || (_copilotKeyState == 0 && _isCurrentZuno);
    if (wanted && !keyboardHookHandle) {
        keyboardHookHandle = keyboard.installHook([this](int nCode, KeyMessage wParam, quint32 vkCode) {
            return keyboardHookProc(nCode, wParam, vkCode);
        });
    } else if (!wanted && keyboardHookHandle) {
        keyboard.removeHook(keyboardHookHandle);
        keyboardHookHandle = 0;
    }
    // Kept even when the window is inactive, so that setWindowsActive can resume the capture when
    // the window becomes active again.
    _isHotkeyMenualInputing = inputing;
}

void ZunoFunctionSetting::setWindowsActive(bool isActive)
{
    log() << "ZunoFunctionSetting setWindowsActive: isActive: " << isActive;
    log() << "ZunoFunctionSetting setWindowsActive: _isHotkeyMenualInputing: " << _isHotkeyMenualInputing;
    _isWindowActive = isActive;
    setHotkeyMenualInputing(_isHotkeyMenualInputing);
}

HookResult ZunoFunctionSetting::keyboardHookProc(int nCode, KeyMessage wParam, quint32 vkCode)
{
    // Keys sent by sendHotkey come through this hook too; without this test they would be handled
    // as if the user had typed them.
    if (sendingHotkey)
        return HookResult::PassOn;
    const bool capturing = _isHotkeyMenualInputing && _isWindowActive;
    const auto passOn = [capturing] {
        if (capturing)
            log() << "ZunoFunctionSetting: CallNextHookEx";
        return HookResult::PassOn;
    };
    if (nCode != vorn::keyboard::hookAction
        || (wParam != KeyMessage::KeyDown && wParam != KeyMessage::SystemKeyDown))
        return passOn();

    QStringList names;
    QList<quint32> codes;
    // The order is that of the table, not of the pressing: Shift held first, then Ctrl, then S
    // still gives "LCtrl + LShift + S".
    for (const auto& modifier : vorn::core::modifierKeys()) {
        if (vorn::keyboard::keyboard().isKeyDown(modifier.code)) {
            names.append(QString::fromLatin1(modifier.name));
            codes.append(modifier.code);
        }
    }
    const bool noModifier = names.isEmpty();
    const QString keyName = vorn::core::virtualKeyName(vkCode);
    // Modifiers and F13 have no name here, so a modifier that is itself the pressed key is not
    // listed a second time.
    if (!keyName.isEmpty()) {
        names.append(keyName);
        codes.append(vkCode);
    }
    if (capturing)
        log() << "ZunoFunctionSetting: keys: " << names.join(QStringLiteral(" + ")) << " " << vkCode;

    // A key without a modifier is no valid combination and clears the stored hot key, as the mode
    // key does even with modifiers held.
    bool clear = noModifier;
    if (vkCode == modeKeyCode) {
        if (capturing)
            log() << "ZunoFunctionSetting: is mode prassed F13!";
        clear = true;
    }

    if (!_isCurrentZuno)
        return passOn();
    // Outside a capture only Right Ctrl is replaced. Its press is swallowed after the shortcut is
    // sent; its release passes on, since key-up messages leave at the top.
    if (!_isHotkeyMenualInputing) {
        if (vkCode == rightCtrl && _copilotKeyState == 0) {
            sendHotkey(copilotShortcut);
            return HookResult::Swallow;
        }
        return passOn();
    }
    setHotkeyMenualToRegistry(clear, names, codes);
    // Swallowing the named key keeps the typed combination from acting while it is recorded.
    // Modifiers pass on, so the system still sees them go down.
    if (_isWindowActive && !keyName.isEmpty())
        return HookResult::Swallow;
    return passOn();
}

void ZunoFunctionSetting::setHotkeyMenualToRegistry(bool clear, const QStringList& names, const QList<quint32>& codes)
{
    // The hook also calls this while the window is inactive; nothing is stored then.
    if (!_isHotkeyMenualInputing || !_isWindowActive)
        return;
    log() << "ZunoFunctionSetting setHotkeyMenualToRegistry: Menual: " << codesList(codes);
    QString displayText = names.join(QStringLiteral(" + "));
    QString codesText;
    write(zuno::hotkey, zuno::menual);
    // Clearing still selects the menual sub-mode, only with empty values. Otherwise Left Ctrl and
    // S are stored as "LCtrl + S" for display and "0xA2+0x53" for sending.
    if (clear)
        displayText.clear();
    else
        codesText = vorn::core::hotkeyCodesText(codes);
    write(zuno::menualText, displayText);
    write(zuno::menual, codesText);
    write(zuno::quickStart, QString());
    log() << "ZunoFunctionSetting setHotkeyMenualToRegistry: MenualText: " << displayText;
    log() << "ZunoFunctionSetting setHotkeyMenualToRegistry: Menual: " << codesText;
    emit hotkeyMenualChanged();
}

void ZunoFunctionSetting::sendHotkey(const QList<quint8>& keys)
{
    QList<quint32> codes(keys.begin(), keys.end());
    log() << "ZunoFunctionSetting: sendHotkey:" << codesList(codes);
    QList<KeyStroke> strokes;
    for (quint8 key : keys)
        strokes.append({key, KeyMessage::KeyDown});
    // For 0x5B and 0x43 the strokes are 5B down, 43 down, 43 up, 5B up, so the modifier is held
    // for the whole press of the key.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        strokes.append({*it, KeyMessage::KeyUp});
    if (strokes.isEmpty())
        return;
    sendingHotkey = true;
    vorn::keyboard::sendSyntheticInput(strokes);
    sendingHotkey = false;
}
