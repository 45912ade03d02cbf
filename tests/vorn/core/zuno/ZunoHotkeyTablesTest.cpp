/*
 * Checks the lookup functions behind the hotkeys: the name of a key code, the text form of
 * captured codes and its reading back, and the tables of suggestions, pop-up entries and
 * modifiers. They are plain calls without a settings object.
 */
#include "core/zuno/ZunoHotkeyTables.h"

#include <gtest/gtest.h>

using namespace vorn::core;

TEST(ZunoHotkeyTables, KeyNames)
{
    // 0xBB is named by what it types without Shift, "=", while the keypad's 0x6B is "+".
    const QList<QPair<quint32, QString>> cases{
        {0x41, "A"}, {0x5A, "Z"}, {0x30, "0"}, {0x39, "9"}, {0x70, "F1"}, {0x7B, "F12"},
        {0x08, "Backspace"}, {0x0D, "Enter"}, {0x14, "Capital"}, {0x20, "Space"},
        {0x21, "Page Up"}, {0x2E, "Delete"}, {0x6B, "+"}, {0xBE, "."},
        // Typed by the layout with no modifier held.
        {0xBB, "="}, {0xBA, ";"}, {0xDE, "'"}, {0x60, "0"}, {0x6A, "*"},
        // Modifiers, F13 and keys that type nothing printable have no name.
        {0x7C, ""}, {0x10, ""}, {0x11, ""}, {0x12, ""}, {0x5B, ""}, {0x5C, ""},
        {0xA0, ""}, {0xA3, ""}, {0xA5, ""}, {0x90, ""}, {0x0C, ""}, {0x7D, ""},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(virtualKeyName(code), name) << std::hex << code;
    }
}

TEST(ZunoHotkeyTables, CapturedCodesAreStoredAsUpperCaseHexAndReadBackWithTheirPrefix)
{
    EXPECT_EQ(hotkeyCodesText({0xA2, 0x41}), QStringLiteral("0xA2+0x41"));
    // Codes are not padded: 0xA stays 0xA, not 0x0A.
    EXPECT_EQ(hotkeyCodesText({0x5B, 0xA, 0xBE}), QStringLiteral("0x5B+0xA+0xBE"));
    EXPECT_EQ(hotkeyCodesText({}), QString());

    // The text is split at each plus sign and empty or unreadable parts are dropped, while the
    // rest still counts. The prefix sets the base as in C, so 065 is 6 * 8 + 5 = 53, or 0x35. Of a
    // value within 16 bits the low byte is kept: 0x1FF gives 0xFF.
    const QList<QPair<QString, QList<quint8>>> cases{
        {"0x5B+0x44", {0x5B, 0x44}},
        {"0xa2+0x41", {0xA2, 0x41}},
        {"++0x41++", {0x41}},
        {"65", {0x41}},
        {"065", {0x35}}, // a leading 0 reads as octal
        {"0x1FF", {0xFF}},
        {"0x100", {}}, // low byte 0
        {"70000", {}}, // beyond 16 bits
        {"zz+0x41", {0x41}},
        {"", {}},
    };
    for (const auto& [text, codes] : cases) {
        EXPECT_EQ(parseHotkeyCodes(text), codes) << text.toStdString();
    }
}

TEST(ZunoHotkeyTables, SuggestionsAndDisplayEntries)
{
    const QList<HotkeySuggestion> suggestions = buildHotkeySuggestions();
    // The position is the number stored as the chosen suggestion, so a changed order would give
    // stored choices another meaning. The valid range is 0 to 11, and 0 stands for no keys.
    ASSERT_EQ(suggestions.size(), 12);
    EXPECT_TRUE(suggestions.at(0).keys.isEmpty());
    EXPECT_EQ(suggestions.at(1).keys, (QList<quint8>{0x5B, 0x44}));
    EXPECT_EQ(suggestions.at(8).keys, (QList<quint8>{0x5B, 0xBE}));
    EXPECT_EQ(suggestions.at(11).keys, (QList<quint8>{0x5B, 0x6B}));
    EXPECT_EQ(suggestions.at(11).label, QStringLiteral("开启放大镜"));

    const QMap<int, PopupEntry> popups = buildPopupTable();
    // QMap lists its keys in ascending order, whatever order the table was filled in.
    EXPECT_EQ(popups.keys(), (QList<int>{2101, 2102, 2103, 2200, 2300}));
    EXPECT_EQ(popups.value(2200).text, QStringLiteral("禁用触摸板"));
    EXPECT_EQ(popups.value(2103).svgPath, QStringLiteral("../Resources/Zuno/ZunoModeKey3.svg"));

    QStringList order;
    for (const ModifierKey& key : modifierKeys())
        order.append(QString::fromLatin1(key.name));
    EXPECT_EQ(order, QStringList({"LCtrl", "RCtrl", "LShift", "RShift", "LAlt", "RAlt", "LWin", "RWin"}));
}
