/*
 * Runs modifyEcIniFile() on a settings file in a temporary installation and compares the bytes on
 * disk afterwards. A successful rewrite must match the expected text exactly, while a refused name
 * or a failed write or rename must leave the original bytes. Most tests also look for temp.ini,
 * the working copy that must not stay behind.
 */
#include "flashsettings/EcIniFile.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using vorn::flashsettings::EcIniRewrite;
using vorn::flashsettings::modifyEcIniFile;
using KeyMatch = EcIniRewrite::KeyMatch;

namespace {

// A relative path: the fixture writes and reads it under the installation, and modifyEcIniFile()
// receives it as it stands, so both must resolve to the same folder.
const QString kIni = QStringLiteral("function/EC/uiset.ini");

// As Flasko leaves it: CR LF after every line but "END".
const QByteArray kFlaskoFile = "[Info]\r\nACPI PORT=0x62\r\nFW VERSION SHOW=1\r\nHEX DISPLAY=1\r\n"
                               "Read Method=1\r\nIO=0\r\nBRAM BANK=1\r\nRead BYTES=2\r\n"
                               "BRAM Start index=0x10\r\nFlashEnd CMD=0xFE\r\nAutoFlash=0\r\n"
                               "Warring Show=1\r\nSilentRun=0\r\nBinName=OLD\r\nShutdown=0\r\nEND";

// What kFlaskoFile must become: the same keys in the same order with fixed values, only BinName
// depending on the image. The last line gains a CR LF that the input lacks after "END".
QByteArray unattendedFile(const QByteArray& binName)
{
    return "[Info]\r\nACPI PORT=0x68\r\nFW VERSION SHOW=0\r\nHEX DISPLAY=0\r\nRead Method=0\r\n"
           "IO=1\r\nBRAM BANK=0\r\nRead BYTES=3\r\nBRAM Start index=0x7\r\nFlashEnd CMD=0xFC\r\n"
           "AutoFlash=1\r\nWarring Show=0\r\nSilentRun=1\r\nBinName="
           + binName + "\r\nShutdown=1\r\nEND\r\n";
}

// One rewrite: the input is stored, the rule and names are applied, and the whole file is compared
// with the expected bytes. The fallback name matters when the image name has no ".".
struct RewriteCase {
    const char* label;
    KeyMatch match;
    QByteArray input;
    QString imageName;
    QString fallbackName;
    QByteArray expected;
};

class EcIniFileTest : public ::testing::Test {
protected:
    // The defaults give the line-start rule and no fallback, so a test that passes a name alone
    // also checks that a name without "." is refused.
    bool rewrite(const QString& name, KeyMatch match = KeyMatch::LineStart, const QString& fallback = {})
    {
        return modifyEcIniFile(kIni, name, EcIniRewrite{match, fallback});
    }
    bool tempLeftBehind() const { return QFileInfo::exists(installation.filePath("temp.ini")); }

    vorn::test::TempInstallation installation;
};

TEST_F(EcIniFileTest, RewritesLinesByTheCallersKeyRule)
{
    // The pairs show where the rules part. "IOX=5" begins with "IO", so LineStart turns the whole
    // line into "IO=1"; WholeKey compares "IOX" and keeps it. LineStart also finds Shutdown in the
    // middle of "MyShutdownX". Neither rule looks for "IO" in the value of "BinName=IO". Keys
    // absent from the input are not added, and only the last extension is cut: "ec.image.bin"
    // gives "ec.image", and the fallback "1.0.5" gives "1.0".
    const RewriteCase cases[] = {
        {"Flasko's file, service", KeyMatch::LineStart, kFlaskoFile, "EC_V1.2.bin", {},
         unattendedFile("EC_V1.2")},
        {"Flasko's file, control centre", KeyMatch::WholeKey, kFlaskoFile, "ec.image.bin", {},
         unattendedFile("ec.image")},
        {"LF alone becomes CR LF", KeyMatch::LineStart, "[Info]\nAutoFlash=0\nEND\n", "a.bin", {},
         "[Info]\r\nAutoFlash=1\r\nEND\r\n"},
        {"a key at the line start, service", KeyMatch::LineStart, "IOX=5\r\nBinName=IO\r\n", "a.bin", {},
         "IO=1\r\nBinName=a\r\n"},
        {"a longer key, control centre", KeyMatch::WholeKey, "IOX=5\r\nBinName=IO\r\n", "a.bin", {},
         "IOX=5\r\nBinName=a\r\n"},
        {"Shutdown inside a line, service", KeyMatch::LineStart, "MyShutdownX\r\nShutdown\r\n", "a.bin", {},
         "Shutdown=1\r\nShutdown=1\r\n"},
        {"Shutdown inside a line, control centre", KeyMatch::WholeKey, "MyShutdownX\r\nShutdown=0\r\n",
         "a.bin", {}, "MyShutdownX\r\nShutdown=1\r\n"},
        {"no extension takes the stand-in's name", KeyMatch::WholeKey, "BinName=x\r\n", "ecimage", "1.0.5",
         "BinName=1.0\r\n"},
    };
    for (const RewriteCase& c : cases) {
        // Each case starts from its own input, so no result depends on the case before it.
        installation.writeFile(kIni, c.input);
        EXPECT_TRUE(rewrite(c.imageName, c.match, c.fallbackName)) << c.label;
        EXPECT_EQ(installation.readFile(kIni), c.expected) << c.label;
        EXPECT_FALSE(tempLeftBehind()) << c.label;
    }
}

TEST_F(EcIniFileTest, RefusesNamesThatCouldLeaveTheFolderOrSplitALine)
{
    // The name ends up as a value in the file, so a line break in it would add a line:
    // "a\r\nSilentRun=0.bin" would bring in a second SilentRun setting.
    const QString names[] = {"", ".", "..", "a/b.bin", "a\\b.bin", "C:x.bin", "../x.bin",
                             "a\r\nSilentRun=0.bin", "a\nb.bin", "a=b.bin", "a\tb.bin",
                             // hidden, an option, a wildcard, longer than a file name
                             ".ec.bin", "-ec.bin", "*.bin", QString(300, u'e') + ".bin",
                             // no "." and no stand-in: no firmware name at all
                             "ecimage"};
    for (const QString& name : names) {
        // The file is written anew for each name, so that a wrongly accepted name cannot spoil the
        // checks of the following ones.
        installation.writeFile(kIni, kFlaskoFile);
        EXPECT_FALSE(rewrite(name)) << name.toStdString();
        EXPECT_EQ(installation.readFile(kIni), kFlaskoFile) << name.toStdString();
        EXPECT_FALSE(tempLeftBehind()) << name.toStdString();
    }
}

TEST_F(EcIniFileTest, MissingSettingsFileIsAFailureAndCreatesNothing)
{
    EXPECT_FALSE(rewrite("a.bin"));
    EXPECT_FALSE(QFileInfo::exists(installation.filePath(kIni)));
    EXPECT_FALSE(tempLeftBehind());
}

TEST_F(EcIniFileTest, FailedWriteKeepsTheOriginal)
{
    installation.writeFile(kIni, kFlaskoFile);
    // Opening /dev/full succeeds but writing to it fails with "no space left", so the link makes
    // the write of temp.ini fail without filling a disk.
    ASSERT_TRUE(QFile::link("/dev/full", installation.filePath("temp.ini")));
    EXPECT_FALSE(rewrite("a.bin"));
    EXPECT_EQ(installation.readFile(kIni), kFlaskoFile);
}

TEST_F(EcIniFileTest, FailedReplaceKeepsTheOriginal)
{
    // A settings file on another file system than the working folder cannot be
    // replaced by a rename.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/flashsettings-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    struct stat here {}, there {};
    ASSERT_EQ(stat(".", &here), 0);
    ASSERT_EQ(stat(QFile::encodeName(elsewhere.path()).constData(), &there), 0);
    // On one file system the rename would succeed and there would be no failure to observe, so the
    // test is skipped.
    if (here.st_dev == there.st_dev)
        GTEST_SKIP() << "the temporary folders share one file system";
    const QString ini = elsewhere.filePath("uiset.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kFlaskoFile);
    file.close();

    EXPECT_FALSE(modifyEcIniFile(ini, "a.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kFlaskoFile);
    EXPECT_FALSE(tempLeftBehind());
}

} // namespace
