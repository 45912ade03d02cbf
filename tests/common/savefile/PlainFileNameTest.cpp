// The one rule for names from outside that become files or folders of ours.
#include "savefile/PlainFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainFileName, TakesOnlyNamesThatStayInTheirFolderAsAnEntryOfTheirOwn)
{
    const std::pair<QString, bool> cases[]{
        {QStringLiteral("Vorn_v1.61_b1.zip"), true},
        {QStringLiteral("README"), true},
        {QStringLiteral("with blank.bin"), true},
        {QStringLiteral("更新.zip"), true},
        {QStringLiteral("Vorn.7z"), true},
        {QStringLiteral("a..7z"), true},
        {QString(255, u'n'), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        // Their stems name the folder they would unpack into, or its parent.
        {QStringLiteral(".7z"), false},
        {QStringLiteral("..7z"), false},
        {QStringLiteral("...7z"), false},
        {QStringLiteral(".hidden"), false},
        {QStringLiteral("-rf.bin"), false},
        {QStringLiteral("a/b.bin"), false},
        {QStringLiteral("a\\b.bin"), false},
        {QStringLiteral("C:b.bin"), false},
        {QStringLiteral("a\nb.bin"), false},
        {QStringLiteral("a\u200Eb.bin"), false},
        {QString(256, u'n'), false},
        {QString(296, u'n') + QStringLiteral(".7z"), false},
        // 255 bytes as UTF-8 at most, whatever the characters.
        {QString(86, u'更'), false},
        // Wildcards, which 7-Zip expands in an archive name.
        {QStringLiteral("*.7z"), false},
        {QStringLiteral("update?.7z"), false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(vorn::files::isPlainFileName(name), plain) << name.toStdString();
}

// A name given a suffix of ours (a guid + ".webp") must fit with it.
TEST(PlainFileName, CountsTheSuffixItIsSavedWith)
{
    const QString suffix = QStringLiteral(".webp");
    EXPECT_TRUE(vorn::files::isPlainFileName(QString(250, u'g'), suffix));
    EXPECT_FALSE(vorn::files::isPlainFileName(QString(251, u'g'), suffix));
    EXPECT_FALSE(vorn::files::isPlainFileName(QStringLiteral(".."), suffix));
}

} // namespace
