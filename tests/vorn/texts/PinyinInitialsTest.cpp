/*
 * Checks how cnLetter reduces a text to capital initials, both for the whole text with cnToEL()
 * and for its first character with cnToFL(). Fixed samples cover mixed input, and a run over the
 * whole ideograph range checks that each character gives one letter.
 */
#include "texts/cnLetter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr char16_t firstIdeograph = 0x4E00;
// Both ends count: 0x9FA5 - 0x4E00 + 1 = 20902 characters.
constexpr char16_t lastIdeograph = 0x9FA5;

// Includes both ends. The upper one must stay below 0xFFFF, because the 16-bit counter would wrap
// to 0 and the loop would not end.
QString ideographs(char16_t from, char16_t to)
{
    QString text;
    for (char16_t c = from; c <= to; ++c)
        text += QChar(c);
    return text;
}

} // namespace

TEST(PinyinInitials, InitialsOfTexts)
{
    // Characters without an initial are dropped from the first result, but cnToFL() does not look
    // past them: "(abc)" gives "ABC" and "". In the range row, 0x9FA6 lies just outside the table
    // and adds nothing to "XY".
    const struct {
        QString text;
        const char* all;
        const char* first;
    } cases[] = {
        {QStringLiteral("Hello 世界 123"), "HELLOSJ123", "H"},
        {QStringLiteral("中国"), "ZG", "Z"},
        {QStringLiteral("北京"), "BJ", "B"},
        {QStringLiteral("一丁万上中京人北国日本民海"), "YDWSZJRBGRBMH", "Y"},
        {QStringLiteral("(abc)"), "ABC", ""},
        {QStringLiteral("９ １２"), "", ""}, // full-width digits
        {QStringLiteral("Δx ä"), "X", ""},
        {QString::fromUcs4(U"\U00020000a"), "A", ""}, // the halves of a surrogate pair
        {ideographs(0x9FA4, 0x9FA6) + QChar(0xFFFF), "XY", "X"},
        {QString(), "", ""},
    };
    cnLetter* letters = cnLetter::instance();
    for (const auto& c : cases) {
        EXPECT_EQ(letters->cnToEL(c.text), c.all) << c.text.toStdString();
        EXPECT_EQ(letters->cnToFL(c.text), c.first) << c.text.toStdString();
    }
}

TEST(PinyinInitials, EveryIdeographOfTheBlockHasOneCapital)
{
    const QString initials = cnLetter::instance()->cnToEL(ideographs(firstIdeograph, lastIdeograph));
    ASSERT_EQ(initials.size(), 20902);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-HJ-UW-Z]+$")).match(initials).hasMatch());
    // Rows already in use elsewhere keep their letters.
    EXPECT_EQ(initials.left(100),
              "YDYQSXMWZSSXJBYMGCCZQPSSQBYCDSCDQLDYLYBSSJGYZZJJFKCCLZDHWDWZJLJPFYYNWJJTMYHZWZHFLZPPQ"
              "HGSCYYYNJQYXXGJ");
    EXPECT_EQ(initials.right(2), "XY");
}

TEST(PinyinInitials, OneObjectServesTheProcess)
{
    cnLetter* letters = cnLetter::instance();
    EXPECT_EQ(cnLetter::instance(), letters);
    EXPECT_EQ(letters->parent(), nullptr);
}
