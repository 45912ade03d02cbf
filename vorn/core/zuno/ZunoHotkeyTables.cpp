/*
 * Holds the fixed tables of the hot-key settings and converts key codes to names and text. Names
 * are for display and depend partly on the keyboard layout, while codes are stored as hexadecimal
 * text that hotkeyCodesText writes and parseHotkeyCodes reads back. The functions keep no state
 * besides constant tables that are built on first use.
 */
#include "core/zuno/ZunoHotkeyTables.h"

#include "keyboard/KeyboardLayout.h"

#include <QHash>

namespace vorn::core {

// The position of an entry is what setHotkeySuggestIndex stores, so reordering or inserting
// entries changes the meaning of saved settings. The first entry has no keys and stands for no
// choice.
QList<HotkeySuggestion> buildHotkeySuggestions()
{
    constexpr quint8 leftWin = 0x5B;
    return {
        {QStringLiteral("空"), {}},
        {QStringLiteral("显示/隐藏桌面"), {leftWin, 0x44}},
        {QStringLiteral("投放"), {leftWin, 0x4B}},
        {QStringLiteral("设置"), {leftWin, 0x49}},
        {QStringLiteral("文件资源管理器"), {leftWin, 0x45}},
        {QStringLiteral("打开操作中心"), {leftWin, 0x41}},
        {QStringLiteral("最小化所有窗口"), {leftWin, 0x4D}},
        {QStringLiteral("运行"), {leftWin, 0x52}},
        {QStringLiteral("表情"), {leftWin, 0xBE}},
        {QStringLiteral("查看系统信息"), {leftWin, 0x13}},
        {QStringLiteral("搜索"), {leftWin, 0x53}},
        {QStringLiteral("开启放大镜"), {leftWin, 0x6B}},
    };
}

QMap<int, PopupEntry> buildPopupTable()
{
    return {
        {2101, {QStringLiteral("省电模式"), QStringLiteral("../Resources/Zuno/ZunoModeKey1.svg")}},
        {2102, {QStringLiteral("均衡模式"), QStringLiteral("../Resources/Zuno/ZunoModeKey2.svg")}},
        {2103, {QStringLiteral("性能模式"), QStringLiteral("../Resources/Zuno/ZunoModeKey3.svg")}},
        {2200, {QStringLiteral("禁用触摸板"), QStringLiteral("../Resources/Zuno/ZunoTouchpadOff.svg")}},
        {2300, {QStringLiteral("启用触摸板"), QStringLiteral("../Resources/Zuno/ZunoTouchpadOn.svg")}},
    };
}

// The order of this table is the order in which the hook lists held modifiers. The list is static,
// so the returned reference stays valid.
const QList<ModifierKey>& modifierKeys()
{
    static const QList<ModifierKey> keys{
        {0xA2, "LCtrl"}, {0xA3, "RCtrl"}, {0xA0, "LShift"}, {0xA1, "RShift"},
        {0xA4, "LAlt"}, {0xA5, "RAlt"}, {0x5B, "LWin"}, {0x5C, "RWin"},
    };
    return keys;
}

// Tries the fixed names first, then the keys that must stay nameless, then computed names, and
// asks the keyboard layout last. An empty result tells the hook not to add the key to a
// combination.
QString virtualKeyName(quint32 virtualKey)
{
    static const QHash<quint32, QString> names{
        {0x08, QStringLiteral("Backspace")}, {0x09, QStringLiteral("Tab")},
        {0x0D, QStringLiteral("Enter")}, {0x13, QStringLiteral("Pause")},
        {0x14, QStringLiteral("Capital")}, {0x1B, QStringLiteral("Esc")},
        {0x20, QStringLiteral("Space")}, {0x21, QStringLiteral("Page Up")},
        {0x22, QStringLiteral("Page Down")}, {0x23, QStringLiteral("End")},
        {0x24, QStringLiteral("Home")}, {0x25, QStringLiteral("Left")},
        {0x26, QStringLiteral("Up")}, {0x27, QStringLiteral("Right")},
        {0x28, QStringLiteral("Down")}, {0x2D, QStringLiteral("Insert")},
        {0x2E, QStringLiteral("Delete")}, {0x6B, QStringLiteral("+")},
        {0xBE, QStringLiteral(".")},
    };
    // The general and the left and right modifiers, the Windows keys and F13. They are sorted out
    // before the layout is asked.
    static const QList<quint32> unnamed{0x10, 0x11, 0x12, 0x5B, 0x5C, 0x7C, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

    if (names.contains(virtualKey))
        return names.value(virtualKey);
    if (unnamed.contains(virtualKey))
        return {};
    // 0x70 gives F1 and 0x7B gives F12.
    if (virtualKey >= 0x70 && virtualKey <= 0x7B)
        return QStringLiteral("F%1").arg(virtualKey - 0x70 + 1);
    // The codes of these letters and digits equal their ASCII codes: 0x41 is A and 0x30 is 0.
    if ((virtualKey >= 0x41 && virtualKey <= 0x5A) || (virtualKey >= 0x30 && virtualKey <= 0x39))
        return QString(QChar(char16_t(virtualKey)));
    const QChar typed = keyboard::unshiftedCharacter(virtualKey);
    // Only printable ASCII counts; a key that types another character on the current layout stays
    // nameless.
    if (typed.unicode() >= 0x20 && typed.unicode() <= 0x7E)
        return QString(typed);
    return {};
}

QString hotkeyCodesText(const QList<quint32>& codes)
{
    QStringList parts;
    // Only the digits are put in upper case, so the prefix stays "0x": A2 and 53 become
    // "0xA2+0x53".
    for (quint32 code : codes)
        parts.append(QStringLiteral("0x") + QString::number(code, 16).toUpper());
    return parts.join(QLatin1Char('+'));
}

QList<quint8> parseHotkeyCodes(const QString& text)
{
    QList<quint8> codes;
    for (const QString& part : text.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Base 0 lets the prefix decide, so "0x41" and "65" are the same key. Only the low byte is
        // kept: "0x141" also gives 0x41.
        const quint8 code = quint8(part.toUShort(&ok, 0) & 0xFF);
        // Parts that are no number, do not fit 16 bits or end up as 0 are skipped, and the rest is
        // kept: "0xA2+zz+0x53" gives A2 and 53.
        if (ok && code != 0)
            codes.append(code);
    }
    return codes;
}

} // namespace vorn::core
