// The driver package's way below "./function/Driver/": the progress passed
// on, the package's own folder and its clean-up, and 7-Zip's unpacking with
// a stand-in 7-Zip (exit codes, a hang, none at all) and Debian's (links).

#include "web/drivers/DriverPackages.h"
#include "web/VornWebClient.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "support/StubProgram.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using vorn::test::StubBehaviour;
using vorn::test::StubProgram;

TEST(DriverPackages, OnlyEvenPercentsArePassedOn)
{
    // With a total of 100 the bytes received are the percentage itself. Odd values give no number
    // at all, rather than the last even one.
    const std::pair<qint64, std::optional<int>> cases[] = {
        {0, 0}, {1, std::nullopt}, {2, 2}, {3, std::nullopt}, {49, std::nullopt}, {50, 50}, {100, 100},
    };
    for (const auto& [received, percent] : cases)
        EXPECT_EQ(vorn::web::evenDownloadPercent(received, 100), percent) << received;
    // 2.9 % is cut to 2.
    EXPECT_EQ(vorn::web::evenDownloadPercent(29, 1000), 2);
    // A total of 0 cannot be divided by, and Qt reports -1 when the size is unknown. Neither gives
    // a percentage.
    EXPECT_EQ(vorn::web::evenDownloadPercent(10, 0), std::nullopt);
    EXPECT_EQ(vorn::web::evenDownloadPercent(10, -1), std::nullopt);
}

TEST(DriverPackages, APackageHasTheFolderOfItsStem)
{
    // Only the last extension is dropped, so "a.b.zip" keeps "a.b", and a name without a dot is
    // used whole.
    const std::pair<const char*, const char*> cases[] = {
        {"x.7z", "./function/Driver/x"}, {"x", "./function/Driver/x"}, {"a.b.zip", "./function/Driver/a.b"}};
    for (const auto& [name, folder] : cases)
        EXPECT_EQ(vorn::web::driverPackageFolder(name), folder) << name;
}

TEST(DriverPackages, CleanUpDeletesFilesBelowAndKeepsFoldersAndWhatLinksLeadTo)
{
    // The relative paths in this test meet the files written here only because the working
    // directory is the installation folder.
    vorn::test::TempInstallation install;
    install.writeFile("outside/precious.txt", "keep");
    install.writeFile("function/Driver/x/a.txt", "a");
    install.writeFile("function/Driver/x/.hidden", "h");
    install.writeFile("function/Driver/x/sub/deeper/b.txt", "b");
    // A clean-up that followed this link would delete the file outside. The link itself has to go,
    // as the listing below shows.
    ASSERT_TRUE(QFile::link(install.filePath("outside"), install.filePath("function/Driver/x/link")));

    EXPECT_TRUE(VornWebClient::removeFolderFiles("./function/Driver/x"));
    // Hidden entries are asked for explicitly; otherwise a leftover .hidden would go unnoticed.
    EXPECT_EQ(QDir("function/Driver/x").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"sub"}));
    EXPECT_TRUE(QDir("function/Driver/x/sub/deeper").isEmpty());
    EXPECT_EQ(install.readFile("outside/precious.txt"), "keep");
    // A folder that does not exist counts as cleaned, so a package's first unpacking does not fail
    // on it.
    EXPECT_TRUE(VornWebClient::removeFolderFiles("./function/Driver/absent"));
}

class DriverUnpack : public ::testing::Test {
protected:
    // The content is no real archive, which is enough while a stub takes the place of 7-Zip.
    DriverUnpack() { install.writeFile("function/Driver/Pkg.7z", "archive"); }

    vorn::test::TempInstallation install;
};

TEST_F(DriverUnpack, SevenZipsEndDecides)
{
    struct Case {
        const char* what;
        StubBehaviour unpack;
        bool unpacked;
    } cases[] = {
        {"exit 0", {}, true},
        {"exit 2", {{}, "ERROR: Data Error", 2}, false},
        {"still running at its time", {{}, {}, 0, 5}, false},
    };
    for (const Case& c : cases) {
        // Written again for each case because the run before has deleted it. It has to be gone
        // afterwards even when the unpacking fails, so the clean-up does not depend on the result.
        install.writeFile("function/Driver/Pkg/old.txt", "old");
        // The first run is the listing, the second the unpacking.
        StubProgram sevenZip(install.filePath("7z/7z"), {StubBehaviour{}, c.unpack});
        EXPECT_EQ(VornWebClient::decompressDriverPackage("Pkg.7z"), c.unpacked) << c.what;
        // Stops the test here if a run is missing, since the next lines index both.
        ASSERT_EQ(sevenZip.runs().size(), 2) << c.what;
        // The paths start with "../" because 7-Zip runs in the 7z folder, from where they lead to
        // function/Driver/.
        EXPECT_EQ(sevenZip.runs().at(0).arguments, QStringList({"l", "-slt", "-ba", "../function/Driver/Pkg.7z"}));
        // The target is the common driver folder, so the Pkg folder has to come from the archive
        // itself. -aoa overwrites without asking; a question would leave the run waiting for an
        // answer.
        EXPECT_EQ(sevenZip.runs().at(1).arguments,
                  QStringList({"x", "../function/Driver/Pkg.7z", "-o../function/Driver/", "-aoa"}));
        EXPECT_EQ(sevenZip.runs().at(1).workingDirectory, install.filePath("7z"));
        EXPECT_FALSE(QFile::exists("function/Driver/Pkg/old.txt")) << c.what;
    }
    // With no program to start, the result is a failure as well.
    QFile::remove(install.filePath("7z/7z"));
    EXPECT_FALSE(VornWebClient::decompressDriverPackage("Pkg.7z"));
}

// Whatever the archive type, a link in it stops the unpacking: 7-Zip lists
// it as an attribute (7z, zip, after one or two fields) or as a link name (tar).
TEST_F(DriverUnpack, ArchivesWithLinksAreNotUnpacked)
{
    QDir().mkpath(install.filePath("7z"));
    // The real 7-Zip is needed here, because the listing's own wording is what gets tested.
    ASSERT_TRUE(QFile::link("/usr/bin/7z", install.filePath("7z/7z")));
    const struct {
        const char* type;
        bool hardLink;
        const char* logged;
    } cases[]{
        {"7z", false, "Attributes = A lrwx"},
        {"zip", false, "Attributes =  lrwx"},
        {"tar", false, "Symbolic Link = /etc"},
        {"tar", true, "Hard Link = Pkg/a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        const QString package = QStringLiteral("Pkg.") + QString::fromLatin1(c.type);
        // Both folders start out empty for each case: a link left from the case before would make
        // creating it again fail, and a leftover Pkg folder would spoil the last check.
        QDir(install.filePath("work")).removeRecursively();
        QDir(install.filePath("function/Driver/Pkg")).removeRecursively();
        install.writeFile("work/Pkg/a.txt", "a");
        // The system call returns 0 on success, QFile::link returns true, hence the comparison in
        // one branch only.
        ASSERT_TRUE(c.hardLink ? ::link(install.filePath("work/Pkg/a.txt").toLocal8Bit().constData(),
                                        install.filePath("work/Pkg/b.txt").toLocal8Bit().constData())
                                     == 0
                               : QFile::link("/etc", install.filePath("work/Pkg/etc")));
        QProcess sevenZip;
        sevenZip.setWorkingDirectory(install.filePath("work"));
        // -snl and -snh store links as links; without -snl the content behind /etc would be
        // packed. Running in the work folder makes the entries begin with "Pkg".
        sevenZip.start("7z", {"a", "-bd", "-snl", "-snh", QStringLiteral("-t") + c.type, package, "Pkg"});
        ASSERT_TRUE(sevenZip.waitForFinished());
        // QFile::rename does not overwrite, and the fixture has already put a Pkg.7z there.
        QFile::remove(install.filePath("function/Driver/" + package));
        ASSERT_TRUE(QFile::rename(install.filePath("work/" + package), install.filePath("function/Driver/" + package)));

        vorn::test::LogCapture log;
        EXPECT_FALSE(VornWebClient::decompressDriverPackage(package));
        // The result is false for other failures too, so the log line has to show that the link
        // was the reason.
        EXPECT_TRUE(log.contains(QStringLiteral("an entry would leave its folder: ") + c.logged));
        // The links are found in the listing, before anything is unpacked, so the folder never
        // comes into being.
        EXPECT_FALSE(QFileInfo::exists(install.filePath("function/Driver/Pkg")));
    }
}

} // namespace
