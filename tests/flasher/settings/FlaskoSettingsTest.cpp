// "uiset.ini" as Flasko reads and writes it: values by line position, the
// text after the last "=", the library's integer syntax, CR LF line ends and
// "END" last; a bad value stops the reading where it stands.
#include "settings/FlaskoSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace flasko {
namespace {

// The file as the writer gives it for the unattended update's values.
const QByteArray updateFile = "[Info]\r\nACPI PORT=0x68\r\nFW VERSION SHOW=0\r\nHEX DISPLAY=0\r\nRead Method=0\r\n"
                              "IO=1\r\nBRAM BANK=0\r\nRead BYTES=3\r\nBRAM Start index=0x7\r\nFlashEnd CMD=0xFC\r\n"
                              "AutoFlash=1\r\nWarring Show=0\r\nSilentRun=1\r\nBinName=ec_v1.2\r\nShutdown=1\r\nEND";

class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("uiset.ini")); }
    SettingsRead read(const QByteArray& content) const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        return readSettingsFile(path());
    }
    QByteArray written(const FlaskoSettings& settings) const
    {
        EXPECT_TRUE(writeSettingsFile(path(), settings));
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// The update file with one line replaced (line 1 is "[Info]").
QByteArray withLine(int line, const QByteArray& text)
{
    QList<QByteArray> lines = updateFile.split('\n');
    lines[line - 1] = text + (line < lines.size() ? "\r" : "");
    return lines.join('\n');
}

TEST_F(SettingsFileTest, ReadsTheValuesByPositionAndWritesThemBackByteForByte)
{
    const SettingsRead r = read(updateFile);
    ASSERT_TRUE(r.opened);
    ASSERT_TRUE(r.complete) << r.error.toStdString();
    EXPECT_EQ(r.values.acpiPort, 0x68);
    EXPECT_EQ(r.values.ioSelect, 1);
    EXPECT_EQ(r.values.readBytes, 3);
    EXPECT_EQ(r.values.bramStartIndex, 7);
    EXPECT_EQ(r.values.flashEndCmd, 0xFC);
    EXPECT_EQ(r.values.autoFlash, 1);
    EXPECT_EQ(r.values.silentRun, 1);
    EXPECT_EQ(r.values.binName, QByteArray("ec_v1.2"));
    EXPECT_EQ(r.values.restartAfterFlash, 1);
    EXPECT_EQ(written(r.values), updateFile);
    // The control centre's rewrite ends "END" with a line end; it reads the same.
    EXPECT_EQ(written(read(updateFile + "\r\n").values), updateFile);
}

// A name line ended by a line feed alone keeps the line feed, as the reader
// takes it; written back, it would end its line early and move "Shutdown"
// down a line, so that the next start could not read the file.
TEST_F(SettingsFileTest, ANameThatKeptItsLineFeedIsWrittenBackAsAFileThatReadsWhole)
{
    QByteArray file = updateFile;
    file.replace("BinName=ec_v1.2\r\n", "BinName=ec_v1.2\n");
    const SettingsRead r = read(file);
    ASSERT_TRUE(r.complete) << r.error.toStdString();
    EXPECT_EQ(r.values.binName, QByteArray("ec_v1.2\n"));
    EXPECT_EQ(written(r.values), updateFile);
    const SettingsRead again = readSettingsFile(path());
    EXPECT_TRUE(again.complete) << again.error.toStdString();
    EXPECT_EQ(again.values.restartAfterFlash, 1);
}

struct ValueCase {
    const char* name;
    int line;
    QByteArray text;
    int acpiPort;
};

TEST_F(SettingsFileTest, KeysAreIgnoredAndEveryNumberFormOfTheLibraryIsTaken)
{
    const ValueCase cases[] = {
        {"other key", 2, "X=0x3F0", 0x3F0},      {"after the last =", 2, "A=B=104", 104},
        {"dollar", 2, "ACPI PORT=$68", 0x68},    {"decimal", 2, "ACPI PORT=104", 0x68},
        {"bare x", 2, "ACPI PORT=x68", 0x68},    {"blank before", 2, "ACPI PORT= 0x68", 0x68},
        {"leading zeros", 2, "ACPI PORT=0x0068", 0x68},
    };
    for (const ValueCase& c : cases) {
        const SettingsRead r = read(withLine(c.line, c.text));
        ASSERT_TRUE(r.complete) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(r.values.acpiPort, c.acpiPort) << c.name;
        // Numbers go back in the writer's form, under the writer's keys.
        const QByteArray port = "ACPI PORT=0x" + QByteArray::number(c.acpiPort, 16).toUpper();
        EXPECT_EQ(written(r.values), withLine(2, port)) << c.name;
    }
}

TEST_F(SettingsFileTest, FlagsCountAnyNonZeroAsOneAndOtherNumbersStay)
{
    SettingsRead r = read(withLine(11, "AutoFlash=5"));
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.values.autoFlash, 1);
    r = read(withLine(8, "Read BYTES=5"));
    EXPECT_EQ(r.values.readBytes, 5);
    r = read(withLine(14, "BinName=odd=name"));
    EXPECT_EQ(r.values.binName, QByteArray("name"));
}

struct FailureCase {
    const char* name;
    QByteArray content;
    int headRead;
    const char* error;
};

TEST_F(SettingsFileTest, ABadValueStopsTheReadingWhereItStands)
{
    QByteArray lfOnly = updateFile;
    lfOnly.replace("\r\n", "\n");
    const FailureCase cases[] = {
        {"blank after", withLine(2, "ACPI PORT=0x68 "), 0, "'0x68 ' is not a valid integer value"},
        {"line feeds only", lfOnly, 0, "'0x68\n' is not a valid integer value"},
        {"empty first line", "\r\n" + updateFile, 0, "'' is not a valid integer value"},
        {"first line is a line feed", "\n" + updateFile, 0, "'' is not a valid integer value"},
        // Every value moves up a line: with a numeric name the last one is the
        // "END" line, which has no value.
        {"no [Info] line", withLine(14, "BinName=2024").mid(8), 7, "'' is not a valid integer value"},
        {"bad IO", withLine(6, "IO=one"), 4, "'one' is not a valid integer value"},
        {"short file", updateFile.left(updateFile.indexOf("AutoFlash")), 7, "'' is not a valid integer value"},
    };
    for (const FailureCase& c : cases) {
        const SettingsRead r = read(c.content);
        EXPECT_TRUE(r.opened) << c.name;
        EXPECT_FALSE(r.complete) << c.name;
        EXPECT_EQ(r.headRead, c.headRead) << c.name;
        EXPECT_EQ(r.error, QString::fromLatin1(c.error)) << c.name;
    }
}

// A line is read 499 bytes at a time, its CR LF included: a longer one goes
// on as the next line, which here leaves "Shutdown" its line feed alone.
TEST_F(SettingsFileTest, ALineOfUpTo499BytesIsReadWholeAndALongerOneGoesOnAsTheNext)
{
    const struct {
        int bytes;
        bool whole;
    } cases[] = {{498, true}, {499, true}, {500, false}};
    for (const auto& c : cases) {
        const QByteArray key = "BinName=";
        const QByteArray name(c.bytes - key.size() - 2, 'n');
        const SettingsRead r = read(withLine(14, key + name));
        if (c.whole) {
            EXPECT_TRUE(r.complete) << c.bytes << ": " << r.error.toStdString();
            EXPECT_EQ(r.values.binName, name) << c.bytes;
            EXPECT_EQ(r.values.restartAfterFlash, 1) << c.bytes;
        } else {
            EXPECT_FALSE(r.complete) << c.bytes;
            EXPECT_EQ(r.error, QStringLiteral("'' is not a valid integer value")) << c.bytes;
        }
    }
}

TEST_F(SettingsFileTest, AMissingFileIsNotOpened)
{
    const SettingsRead r = readSettingsFile(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(r.complete);
}

TEST(IniValue, TakesTheTextAfterTheLastEqualsUpToTheCarriageReturn)
{
    EXPECT_EQ(iniValue("A=B=12\r\n"), QByteArray("12"));
    EXPECT_EQ(iniValue("no value\r\n"), QByteArray());
    EXPECT_EQ(iniValue("Key=last"), QByteArray("last"));
    EXPECT_EQ(iniValue("Key=lf\n"), QByteArray("lf\n"));
}

} // namespace
} // namespace flasko
