// The window library's integer conversion: its syntax, its range and its error text.
#include "forms/Conversions.h"

#include <gtest/gtest.h>

namespace {

// One row of the table; the value counts only where ok is true.
struct Case {
    const char* text;
    bool ok;
    int value;
};

TEST(StrToInt, AcceptsTheLibrarysSyntaxOnly)
{
    // Blanks are accepted in front but not behind, and a sign must precede the prefix: "-0x10" is
    // -16, "0x-1" fails. Hexadecimal may fill all 32 bits, so 0xFFFFFFFF wraps to -1, while
    // decimal 2147483648 is already out of range. The lowest value is written as a subtraction
    // because 2147483648 doesn't fit an int literal.
    const Case cases[] = {
        {"104", true, 104},        {"0x68", true, 0x68},    {"0X68", true, 0x68},
        {"$68", true, 0x68},       {"x68", true, 0x68},     {"X6c", true, 0x6C},
        {"  0x68", true, 0x68},    {"-12", true, -12},      {"+7", true, 7},
        {"-0x10", true, -16},      {"0xFFFFFFFF", true, -1}, {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"0x68 ", false, 0},       {"", false, 0},          {" ", false, 0},
        {"0x", false, 0},          {"$", false, 0},         {"12a", false, 0},
        {"0x1G", false, 0},        {"2147483648", false, 0}, {"0x100000000", false, 0},
        {"0x68\n", false, 0},      {"--1", false, 0},       {"0x-1", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(vorn::forms::tryStrToInt(QString::fromLatin1(c.text), &value), c.ok) << c.text;
        // Nothing is checked about the output after a failed conversion.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(StrToInt, ErrorNamesTheText)
{
    try {
        vorn::forms::strToInt(QStringLiteral("0x68 "));
        FAIL() << "no conversion error";
    } catch (const vorn::forms::ConversionError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("'0x68 ' is not a valid integer value"));
    }
}

TEST(IntToHex, GivesUpperCaseDigitsOfAtLeastTheWidth)
{
    EXPECT_EQ(vorn::forms::intToHex(0x68, 4), QStringLiteral("0068"));
    EXPECT_EQ(vorn::forms::intToHex(0x6C, 4), QStringLiteral("006C"));
    // The width only pads: five digits stay five with a width of 4.
    EXPECT_EQ(vorn::forms::intToHex(0x8A8B9, 4), QStringLiteral("8A8B9"));
    EXPECT_EQ(vorn::forms::intToHex(0xABCD, 6), QStringLiteral("00ABCD"));
    // A negative number shows its 32-bit two's complement, hence eight digits.
    EXPECT_EQ(vorn::forms::intToHex(-1, 2), QStringLiteral("FFFFFFFF"));
}

} // namespace
