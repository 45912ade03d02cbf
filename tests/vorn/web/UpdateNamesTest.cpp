// What the service names in an update, as tables: version numbers, the names
// taken as plain, the file names read from Content-Disposition, and the size
// texts of the pages.

#include "web/updates/PackageSize.h"
#include "web/updates/UpdateNames.h"

#include <gtest/gtest.h>

namespace {

// The number stands between "_v" and the next underscore, and the first such place wins:
// "x_v10.05_v3.1" gives 10.05. A "v" or "V" at the very start does not count, so "V1.62" gives no
// number.
TEST(UpdateNamesTest, VersionNumberFromTheName)
{
    const std::pair<const char*, const char*> cases[]{
        {"Pack_v1.62_b7", "1.62"}, {"V1.62", ""}, {"Vorn_v1.61_b1", "1.61"},
        {"v2", ""},                {"x_v10.05_v3.1", "10.05"},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(vorn::web::versionNumber(QString::fromLatin1(name)), QString::fromLatin1(number)) << name;
}

// Dots and blanks are accepted inside a name, even two dots in a row, but a name may not begin
// with a dot or a dash. Separators, tabs and "*" are refused anywhere, and so is an empty name.
TEST(UpdateNamesTest, PlainVersionNames)
{
    const std::pair<QString, bool> cases[]{
        {QStringLiteral("BIOS_v1.08_b2"), true}, {QStringLiteral("1.0 beta"), true},
        {QString(), false},                      {QStringLiteral("../x"), false},
        {QStringLiteral("a/b"), false},          {QStringLiteral("a\\b"), false},
        {QStringLiteral("v1..2"), true},         {QStringLiteral("v1\t2"), false},
        {QStringLiteral("."), false},            {QStringLiteral(".v1"), false},
        {QStringLiteral("-v1"), false},          {QStringLiteral("v1*"), false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(vorn::web::isPlainVersionName(name), plain) << name.toStdString();
}

// The extended form "filename*" wins over "filename" and is decoded from percent signs, so
// %E5%8C%85 becomes one character. Folders are cut off at slashes and backslashes alike, a line
// break ends the name, and a header without a name gives an empty text.
TEST(UpdateNamesTest, FileNameFromContentDisposition)
{
    const std::pair<const char*, QString> cases[]{
        {"attachment; filename=EC_v2.05_b1.bin", QStringLiteral("EC_v2.05_b1.bin")},
        {"attachment; filename=\"with blank.bin\"; size=10", QStringLiteral("with blank.bin")},
        {"attachment; filename='single.bin'", QStringLiteral("single.bin")},
        {"attachment; filename=plain.bin; size=10", QStringLiteral("plain.bin")},
        {"attachment; filename*=UTF-8''%E5%8C%85.bin", QStringLiteral("包.bin")},
        {"attachment; filename=\"fallback.bin\"; filename*=UTF-8''real.bin", QStringLiteral("real.bin")},
        {"attachment; FILENAME=upper.bin", QStringLiteral("upper.bin")},
        {"attachment; filename=../../up.bin", QStringLiteral("up.bin")},
        {"attachment; filename=\"C:\\\\Temp\\\\win.bin\"", QStringLiteral("win.bin")},
        {"attachment; filename=line.bin\r\nX-Other: y", QStringLiteral("line.bin")},
        {"attachment", QString()},
        {"", QString()},
    };
    for (const auto& [header, name] : cases)
        EXPECT_EQ(vorn::web::fileNameFromContentDisposition(header), name) << header;
}

// The unit is chosen after rounding to two places. 1048581 bytes are 1024.005KB less a trace,
// shown as 1024.00KB, while 1048586 bytes would round to 1024.01KB and so become 1.00MB.
TEST(UpdateNamesTest, SizeTexts)
{
    // Above 1024.00KB as shown, megabytes: 1024.01KB is never shown.
    const std::pair<qint64, const char*> cases[]{
        {1048576, "1024.00KB"}, {1049600, "1.00MB"}, {1024, "1.00KB"}, {0, "0.00KB"}, {1048581, "1024.00KB"},
        {1048586, "1.00MB"}, {3145728, "3.00MB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(vorn::web::packageSizeText(bytes), QString::fromLatin1(text)) << bytes;
}

} // namespace
