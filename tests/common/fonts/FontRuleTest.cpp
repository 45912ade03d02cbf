// The fonts that stand for the families the programs name, as a program's
// start gives them (the test's main applies the rule as the programs' mains
// do): each family is drawn by its stand-in, in regular and bold. Without
// the rule fontconfig takes its default font for all of them.
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(FontRule, EachFamilyTheProgramsNameIsDrawnByItsStandIn)
{
    const struct {
        const char* family;
        const char* standIn;
    } cases[] = {
        {"Microsoft YaHei", "WenQuanYi Micro Hei"},
        {"微軟正黑體", "WenQuanYi Micro Hei"},
        {"Malgun Gothic", "NanumBarunGothic"},
        {"Tahoma", "Tahoma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        for (const bool bold : {false, true}) {
            QFont font(QString::fromUtf8(c.family));
            font.setPixelSize(14);
            font.setBold(bold);
            const QFontInfo drawn(font);
            EXPECT_EQ(drawn.family(), QString::fromUtf8(c.standIn));
            EXPECT_EQ(drawn.bold(), bold);
        }
    }
}

} // namespace
