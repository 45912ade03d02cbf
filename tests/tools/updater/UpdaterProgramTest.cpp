// The update tool end to end: it waits for Vorn and the service to go,
// unpacks the package named in "path.txt" with 7-Zip, copies it over the
// installation, cleans up and starts the new Vorn; whatever goes wrong on the
// way leaves the installation as it was and still brings Vorn back.
#include "UpdaterInstallation.h"

#include "ScmdFixture.h"

#include "scm/ServiceErrors.h"
#include "scm/ServiceManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace vorn::updater::test {
namespace {

const QList<int> fullProgress = {5, 10, 30, 35, 95, 99};

// A file of the package, in the staging folder it is packed from.
void writeStaged(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(UpdaterProgram, ReplacesTheInstallationAndStartsTheNewVorn)
{
    vorn::test::ScmdFixture scm;
    ASSERT_NO_FATAL_FAILURE(scm.startScmd());
    ASSERT_EQ(scm.createTestService(QStringLiteral("VornService")).exitCode, 0);
    ASSERT_EQ(scm.sc({QStringLiteral("start"), QStringLiteral("VornService")}).exitCode, 0);

    UpdaterInstallation install;
    install.writeFile(QStringLiteral("function/keep.txt"), "not in the package");
    install.writeFile(QStringLiteral("function/replace.txt"), "old");
    QTemporaryDir staging;
    const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
    QDir(staging.path()).mkpath(QStringLiteral("function/Image"));
    for (const auto& [name, content] : {std::pair{"function/replace.txt", "new"}, {"function/Image/new.txt", "added"},
                                        {"function/.hidden", "hidden"}}) {
        QFile file(staging.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), {QStringLiteral("Vorn"), QStringLiteral("function")},
                                         QStringLiteral("update-1.61.7z")));
    // Only the first line names the package.
    install.writeFile(QStringLiteral("path.txt"), "update-1.61.7z\r\nsecond line\r\n");
    install.setRunning(QStringLiteral("Vorn"), true);
    install.setRunning(QStringLiteral("VornService"), true);

    ASSERT_NO_FATAL_FAILURE(install.start(0.2));
    ASSERT_TRUE(install.waitForLog(QStringLiteral("[Message:Vorn.exe is running.]")));
    ASSERT_TRUE(install.waitForLog(QStringLiteral("[Message:update progress: 5]")));
    EXPECT_EQ(install.progress(), QList<int>{5});
    install.setRunning(QStringLiteral("Vorn"), false);
    ASSERT_TRUE(install.waitForLog(QStringLiteral("[Message:deleteService finished]"))) << install.log().toStdString();
    install.setRunning(QStringLiteral("VornService"), false);
    ASSERT_EQ(install.finish(newVorn), 0) << install.log().toStdString();

    EXPECT_EQ(install.progress(), fullProgress);
    EXPECT_TRUE(install.log().contains(QStringLiteral("[Message:app update finish!]")));
    EXPECT_EQ(vorn::scm::manager().openService(QStringLiteral("VornService"), vorn::scm::Access::Query),
              vorn::scm::ERROR_SERVICE_DOES_NOT_EXIST);
    ASSERT_EQ(newVorn.runs().size(), 1);
    EXPECT_EQ(newVorn.runs().first().arguments, QStringList());
    EXPECT_EQ(newVorn.runs().first().workingDirectory, install.path());
    EXPECT_TRUE(install.vorn->runs().isEmpty()) << "the old Vorn was replaced before the start";
    EXPECT_EQ(install.readFile(QStringLiteral("function/replace.txt")), "new");
    EXPECT_EQ(install.readFile(QStringLiteral("function/Image/new.txt")), "added");
    EXPECT_EQ(install.readFile(QStringLiteral("function/keep.txt")), "not in the package");
    EXPECT_FALSE(QFile::exists(install.filePath(QStringLiteral("function/.hidden"))));
    EXPECT_FALSE(QFile::exists(install.filePath(QStringLiteral("path.txt"))));
    EXPECT_FALSE(QFile::exists(install.filePath(QStringLiteral("update-1.61"))));
    EXPECT_TRUE(QFile::exists(install.filePath(QStringLiteral("update-1.61.7z"))));
}

struct FailureCase {
    const char* name;
    QByteArray pathTxt;
    QByteArray sevenZip;  // empty: Debian's 7-Zip
    bool staleFolder;
    double timeScale;
    const char* logged;
    QString packageName = QStringLiteral("update.7z");
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

// What 7-Zip leaves when it gives up half-way.
const QByteArray partialExtraction = "dir=${3#-o}\nmkdir -p \"$dir\"\necho partial > \"$dir/Vorn\"\n";

class UpdaterFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(UpdaterFailure, LeavesTheInstallationUnchangedAndStartsVornAgain)
{
    const FailureCase& c = GetParam();
    UpdaterInstallation install;
    QTemporaryDir staging;
    const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
    ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), {QStringLiteral("Vorn")}, c.packageName));
    if (!c.sevenZip.isEmpty())
        install.replaceSevenZip(c.sevenZip);
    // Entries of the installation, among them one that shares the package's stem.
    install.writeFile(QStringLiteral("function/keep.txt"), "kept");
    install.writeFile(QStringLiteral("update/kept.txt"), "not the tool's");
    install.writeFile(QStringLiteral("appUpdate3/kept.txt"), "the tool's program folder");
    if (c.staleFolder) {
        install.writeFile(QStringLiteral(".unpackedUpdate/stale.txt"), "left by an earlier run");
        install.writeFile(QStringLiteral(".unpackedUpdate/Vorn"), "stale");
    }
    QMap<QString, QByteArray> expected = install.tree();
    if (c.staleFolder) {
        // What the tool itself left goes, and the package lands as it is.
        expected.remove(QStringLiteral(".unpackedUpdate/stale.txt"));
        expected.remove(QStringLiteral(".unpackedUpdate/Vorn"));
        QFile packaged(newVorn.path());
        ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
        expected.insert(QStringLiteral("Vorn"), packaged.readAll());
    }
    install.writeFile(QStringLiteral("path.txt"), c.pathTxt);

    ASSERT_NO_FATAL_FAILURE(install.start(c.timeScale));
    EXPECT_EQ(install.finish(c.staleFolder ? newVorn : *install.vorn), 0) << install.log().toStdString();
    EXPECT_EQ(install.progress(), fullProgress);
    EXPECT_TRUE(install.log().contains(QString::fromUtf8(c.logged))) << install.log().toStdString();
    EXPECT_EQ(install.tree(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdaterFailure,
    ::testing::Values(
        FailureCase{"ParentFolder", "../update.7z", {}, false, 0.05, "skipping the update: \"../update.7z\""},
        FailureCase{"AbsolutePath", "/tmp/update.7z", {}, false, 0.05, "skipping the update: \"/tmp/update.7z\""},
        FailureCase{"SubFolder", "sub/update.7z", {}, false, 0.05, "skipping the update: \"sub/update.7z\""},
        FailureCase{"Backslash", "sub\\update.7z", {}, false, 0.05, "skipping the update: \"sub\\\\update.7z\""},
        FailureCase{"Drive", "C:update.7z", {}, false, 0.05, "skipping the update: \"C:update.7z\""},
        FailureCase{"InstallationFolderItself", "..7z", {}, false, 0.05, "skipping the update: \"..7z\""},
        FailureCase{"EmptyStem", ".7z", {}, false, 0.05, "skipping the update: \".7z\""},
        FailureCase{"SevenZipFails", "update.7z", partialExtraction + "exit 2\n", false, 0.05,
                    "7z decompress failed with error code 2"},
        FailureCase{"SevenZipTimesOut", "update.7z", partialExtraction + "exec sleep 60\n", false, 0.02,
                    "7z decompress did not finish in time and was stopped."},
        FailureCase{"StaleExtractionFolder", "update.7z", {}, true, 0.2,
                    "Removing the extraction folder of an earlier run: \".unpackedUpdate\""},
        // A package named after an installation entry unpacks beside it, never in its place.
        FailureCase{"NamedAfterTheProgram", "Vorn.7z", partialExtraction + "exit 2\n", false, 0.05,
                    "7z decompress failed with error code 2", QStringLiteral("Vorn.7z")},
        FailureCase{"NamedAfterAFolder", "function.7z", partialExtraction + "exit 2\n", false, 0.05,
                    "7z decompress failed with error code 2", QStringLiteral("function.7z")},
        FailureCase{"NamedAfterTheToolsFolder", "appUpdate3.7z", partialExtraction + "exit 2\n", false, 0.05,
                    "7z decompress failed with error code 2", QStringLiteral("appUpdate3.7z")},
        // 7-Zip would take every archive of the folder.
        FailureCase{"Wildcard", "*.7z", {}, false, 0.05, "skipping the update: \"*.7z\"", QStringLiteral("*.7z")},
        FailureCase{"HiddenName", ".unpackedUpdate.7z", {}, false, 0.05,
                    "skipping the update: \".unpackedUpdate.7z\""},
        FailureCase{"LongerThanAFileName", QByteArray(296, 'u') + ".7z", {}, false, 0.05,
                    "skipping the update:"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(UpdaterProgram, APackageNamedAfterAnInstallationEntryReplacesTheInstallationAsAnyOther)
{
    for (const QString& name : {QStringLiteral("Vorn.7z"), QStringLiteral("function.7z")}) {
        SCOPED_TRACE(name.toStdString());
        UpdaterInstallation install;
        install.writeFile(QStringLiteral("function/keep.txt"), "not in the package");
        install.writeFile(QStringLiteral("function/replace.txt"), "old");
        QTemporaryDir staging;
        const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
        ASSERT_NO_FATAL_FAILURE(writeStaged(staging.filePath(QStringLiteral("function/replace.txt")), "new"));
        ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), {QStringLiteral("Vorn"), QStringLiteral("function")}, name));
        install.writeFile(QStringLiteral("path.txt"), name.toUtf8());

        ASSERT_NO_FATAL_FAILURE(install.start(0.05));
        ASSERT_EQ(install.finish(newVorn), 0) << install.log().toStdString();
        EXPECT_EQ(install.progress(), fullProgress);
        EXPECT_EQ(install.readFile(QStringLiteral("function/replace.txt")), "new");
        EXPECT_EQ(install.readFile(QStringLiteral("function/keep.txt")), "not in the package");
        EXPECT_TRUE(QFileInfo(install.filePath(QStringLiteral("Vorn"))).isFile());
        EXPECT_TRUE(QFileInfo(install.filePath(name)).isFile()) << "the package stays";
        EXPECT_FALSE(QFileInfo::exists(install.filePath(QStringLiteral(".unpackedUpdate"))));
    }
}

// A disk that fills while the new program is copied: the old one stays whole
// and is started again.
TEST(UpdaterProgram, ACopyThatFailsHalfWayKeepsTheOldProgramAndStartsIt)
{
    UpdaterInstallation install;
    QTemporaryDir staging;
    const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
    {
        // Larger than the tool may write: its copy breaks off half-way.
        QFile program(newVorn.path());
        ASSERT_TRUE(program.open(QIODevice::Append));
        program.write("\n#" + QByteArray(2 * 1024 * 1024, 'x') + "\n");
    }
    ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), {QStringLiteral("Vorn")}, QStringLiteral("update.7z")));
    install.writeFile(QStringLiteral("path.txt"), "update.7z");
    install.limitFileSize(1024 * 1024);
    const QMap<QString, QByteArray> before = install.tree();

    ASSERT_NO_FATAL_FAILURE(install.start(0.05));
    ASSERT_EQ(install.finish(*install.vorn), 0) << install.log().toStdString();
    EXPECT_EQ(install.progress(), fullProgress);
    EXPECT_TRUE(install.log().contains(QStringLiteral("copy file failed!"))) << install.log().toStdString();
    QMap<QString, QByteArray> expected = before;
    expected.remove(QStringLiteral("path.txt"));
    EXPECT_EQ(install.tree(), expected);
    EXPECT_TRUE(newVorn.runs().isEmpty());
}

// Marks a file immutable, as a file in use or protected is to the tool:
// nobody, root included, can remove, replace or link it. False where the file
// system has no such flag.
bool setImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return set;
}

// Every folder below the installation (but the stand-in's records of its
// runs), to see that those the copy added went again.
QStringList folders(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        if (!relative.startsWith(QLatin1String("Vorn.runs")))
            found.append(relative);
    }
    found.sort();
    return found;
}

// An installation of release 1.60 and the package of 1.61 staged beside it
// (its program is the caller's): the program, a folder of settings, one the
// package adds, the library and a last file, in the order the copy takes them.
const QStringList releaseEntries{QStringLiteral("Vorn"), QStringLiteral("function"),
                                 QStringLiteral("libVornCore.so.1"), QStringLiteral("version.txt")};

void stageRelease(const UpdaterInstallation& install, const QString& staging)
{
    install.writeFile(QStringLiteral("libVornCore.so.1"), "the old library");
    install.writeFile(QStringLiteral("version.txt"), "1.60");
    install.writeFile(QStringLiteral("function/EC/uiset.ini"), "old settings");
    install.writeFile(QStringLiteral("function/keep.txt"), "not in the package");
    const QDir folder(staging);
    ASSERT_NO_FATAL_FAILURE(writeStaged(folder.filePath(QStringLiteral("libVornCore.so.1")), "the new library"));
    ASSERT_NO_FATAL_FAILURE(writeStaged(folder.filePath(QStringLiteral("version.txt")), "1.61"));
    ASSERT_NO_FATAL_FAILURE(writeStaged(folder.filePath(QStringLiteral("function/EC/uiset.ini")), "new settings"));
    ASSERT_NO_FATAL_FAILURE(writeStaged(folder.filePath(QStringLiteral("function/Image/new.png")), "added"));
    ASSERT_NO_FATAL_FAILURE(writeStaged(folder.filePath(QStringLiteral("function/Image/empty.cfg")), {}));
}

// A copy that breaks off at some point of a real update, in the order the
// copy takes the package (the program, a folder, the library, the last file):
// every entry it replaced or added is put back, byte for byte, and the old
// Vorn is started.
TEST(UpdaterProgram, ACopyThatBreaksOffAnywhereLeavesTheOldInstallationAndStartsTheOldVorn)
{
    const QByteArray tooLarge = "\n#" + QByteArray(2 * 1024 * 1024, 'x') + "\n";
    const struct {
        const char* name;
        const char* largeFile;      // over the tool's file-size limit, if any
        qint64 fileSizeLimit;       // 0: none
        const char* immutableFile;  // an installed file that cannot be replaced, if any
    } cases[]{
        {"first file", "Vorn", 1024 * 1024, nullptr},
        {"the library", "libVornCore.so.1", 1024 * 1024, nullptr},
        {"last file", "version.txt", 1024 * 1024, nullptr},
        // No file can grow by a byte, the tool's log included.
        {"full file system", nullptr, 1, nullptr},
        {"read-only entry met late", nullptr, 0, "version.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterInstallation install;
        QTemporaryDir staging;
        const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
        ASSERT_NO_FATAL_FAILURE(stageRelease(install, staging.path()));
        if (c.largeFile) {
            QFile large(staging.filePath(QString::fromLatin1(c.largeFile)));
            ASSERT_TRUE(large.open(QIODevice::Append));
            large.write(tooLarge);
        }
        ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), releaseEntries, QStringLiteral("update.7z")));
        install.writeFile(QStringLiteral("path.txt"), "update.7z");
        if (c.fileSizeLimit > 0)
            install.limitFileSize(c.fileSizeLimit);
        QMap<QString, QByteArray> before = install.tree();
        before.remove(QStringLiteral("path.txt"));
        const QStringList foldersBefore = folders(install.path());
        const QString immutable = c.immutableFile ? install.filePath(QString::fromLatin1(c.immutableFile)) : QString();
        if (!immutable.isEmpty() && !setImmutable(immutable, true)) {
            ADD_FAILURE() << "no immutable flag on this file system: the row is not run";
            continue;
        }

        ASSERT_NO_FATAL_FAILURE(install.start(0.05));
        const int exitCode = install.finish(*install.vorn);
        if (!immutable.isEmpty())
            setImmutable(immutable, false);
        EXPECT_EQ(exitCode, 0) << "the old Vorn was not started";
        EXPECT_EQ(install.tree(), before);
        EXPECT_EQ(folders(install.path()), foldersBefore);
        EXPECT_TRUE(newVorn.runs().isEmpty()) << "the new Vorn was started";
        if (c.fileSizeLimit != 1) {
            EXPECT_TRUE(install.log().contains(QStringLiteral("copy file failed!"))) << install.log().toStdString();
            EXPECT_FALSE(install.log().contains(QStringLiteral("[Message:app update finish!]")));
        }
    }
}

// The tool killed part way through its copy, as by a power cut: the old
// program still stands at its name, and the next run of the tool rolls the
// cut copy back before it replaces the installation whole.
TEST(UpdaterProgram, ACopyKilledPartWayIsRolledBackByTheNextRunWhichCompletesTheUpdate)
{
    UpdaterInstallation install;
    QTemporaryDir staging;
    const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
    ASSERT_NO_FATAL_FAILURE(stageRelease(install, staging.path()));
    ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), releaseEntries, QStringLiteral("update.7z")));
    install.writeFile(QStringLiteral("path.txt"), "update.7z");
    QMap<QString, QByteArray> before = install.tree();
    before.remove(QStringLiteral("path.txt"));
    {
        // Held, the folder stops the copy as it begins the settings' new file,
        // after the new program's was written.
        const int folder = ::open(QFile::encodeName(install.filePath(QStringLiteral("function/EC"))).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        ASSERT_NO_FATAL_FAILURE(install.start(0.05));
        const bool reached = install.waitForLog(QStringLiteral("function/EC/uiset.ini"));
        install.kill();
        ::close(folder);
        ASSERT_TRUE(reached) << install.log().toStdString();
    }
    QMap<QString, QByteArray> cut = install.tree();
    for (auto entry = cut.begin(); entry != cut.end();)
        entry = entry.key().contains(QLatin1String("/.")) || entry.key().startsWith(u'.') ? cut.erase(entry) : ++entry;
    EXPECT_EQ(cut, before) << "the copy had begun to place files";
    EXPECT_TRUE(QFile::exists(install.filePath(QStringLiteral(".vorn-replace-journal"))));

    install.writeFile(QStringLiteral("path.txt"), "update.7z");
    ASSERT_NO_FATAL_FAILURE(install.start(0.05));
    ASSERT_EQ(install.finish(newVorn), 0) << install.log().toStdString();
    EXPECT_TRUE(install.log().contains(QStringLiteral("[Message:app update finish!]")));
    QMap<QString, QByteArray> updated = before;
    updated.insert(QStringLiteral("Vorn"), install.readFile(QStringLiteral("Vorn")));
    updated.insert(QStringLiteral("libVornCore.so.1"), "the new library");
    updated.insert(QStringLiteral("version.txt"), "1.61");
    updated.insert(QStringLiteral("function/EC/uiset.ini"), "new settings");
    updated.insert(QStringLiteral("function/Image/new.png"), "added");
    updated.insert(QStringLiteral("function/Image/empty.cfg"), {});
    updated.insert(QStringLiteral("update.7z"), before.value(QStringLiteral("update.7z")));
    EXPECT_EQ(install.tree(), updated) << "a file of the cut copy was left";
    EXPECT_NE(install.readFile(QStringLiteral("Vorn")), before.value(QStringLiteral("Vorn")));
}

// The installation's 7-Zip is a link to the machine's own: a package that
// holds "7z/7z" replaces the link, and the machine's 7-Zip stays as it was.
TEST(UpdaterProgram, APackageFileOverALinkReplacesTheLinkNotWhatItPointsTo)
{
    UpdaterInstallation install;
    QTemporaryDir machine;
    const QString machineSevenZip = machine.filePath(QStringLiteral("7z"));
    const QByteArray machineScript = "#!/bin/sh\nexec /usr/bin/7z \"$@\"\n";
    ASSERT_NO_FATAL_FAILURE(writeStaged(machineSevenZip, machineScript));
    ASSERT_TRUE(QFile::setPermissions(machineSevenZip, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile::remove(install.filePath(QStringLiteral("7z/7z")));
    ASSERT_TRUE(QFile::link(machineSevenZip, install.filePath(QStringLiteral("7z/7z"))));
    QTemporaryDir staging;
    const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
    ASSERT_NO_FATAL_FAILURE(writeStaged(staging.filePath(QStringLiteral("7z/7z")), "the package's 7-Zip"));
    ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), {QStringLiteral("Vorn"), QStringLiteral("7z")},
                                         QStringLiteral("update.7z")));
    install.writeFile(QStringLiteral("path.txt"), "update.7z");

    ASSERT_NO_FATAL_FAILURE(install.start(0.05));
    ASSERT_EQ(install.finish(newVorn), 0) << install.log().toStdString();
    QFile machineFile(machineSevenZip);
    ASSERT_TRUE(machineFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(machineFile.readAll(), machineScript);
    EXPECT_FALSE(QFileInfo(install.filePath(QStringLiteral("7z/7z"))).isSymLink());
    EXPECT_EQ(install.readFile(QStringLiteral("7z/7z")), "the package's 7-Zip");
}

// Run by a user who is not root over files of theirs: a read-only file in a
// writable folder is replaced and stays replaceable, and so is a file of
// another account there, which the user may not link where links are
// protected (Debian's default); a file whose folder cannot be written fails
// the update before anything is copied, and the old Vorn is started again.
TEST(UpdaterProgram, AnUnprivilegedRunReplacesReadOnlyFilesOrFailsWhole)
{
    const struct {
        const char* name;
        bool folderWritable;
        bool rootsFile;
    } cases[]{{"read-only file", true, false}, {"a file of another account", true, true},
              {"read-only folder", false, false}};
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions folderReadOnly = readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup
        | QFileDevice::ExeOther;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterInstallation install;
        QTemporaryDir staging;
        const vorn::test::StubProgram newVorn(staging.filePath(QStringLiteral("Vorn")));
        const QString packaged = staging.filePath(QStringLiteral("function/EC/uiset.ini"));
        ASSERT_NO_FATAL_FAILURE(writeStaged(packaged, "new settings"));
        ASSERT_TRUE(QFile::setPermissions(packaged, readOnly));
        ASSERT_NO_FATAL_FAILURE(install.pack(staging.path(), {QStringLiteral("Vorn"), QStringLiteral("function")},
                                             QStringLiteral("update.7z")));
        install.writeFile(QStringLiteral("function/EC/uiset.ini"), "old settings");
        install.writeFile(QStringLiteral("path.txt"), "update.7z");
        QMap<QString, QByteArray> unchanged = install.tree();
        unchanged.remove(QStringLiteral("path.txt"));
        ASSERT_NO_FATAL_FAILURE(install.runAsNobody({staging.path()}));
        ASSERT_TRUE(QFile::setPermissions(install.filePath(QStringLiteral("function/EC/uiset.ini")), readOnly));
        if (c.rootsFile) {
            ASSERT_EQ(::chown(QFile::encodeName(install.filePath(QStringLiteral("function/EC/uiset.ini"))).constData(),
                              0, 0),
                      0);
        }
        if (!c.folderWritable) {
            ASSERT_TRUE(QFile::setPermissions(install.filePath(QStringLiteral("function/EC")), folderReadOnly));
        }

        ASSERT_NO_FATAL_FAILURE(install.start(0.05));
        const vorn::test::StubProgram& started = c.folderWritable ? newVorn : *install.vorn;
        ASSERT_EQ(install.finish(started), 0) << install.log().toStdString();
        EXPECT_EQ(install.progress(), fullProgress);
        if (c.folderWritable) {
            EXPECT_EQ(install.readFile(QStringLiteral("function/EC/uiset.ini")), "new settings");
            EXPECT_TRUE(QFile::permissions(install.filePath(QStringLiteral("function/EC/uiset.ini")))
                        & QFileDevice::WriteOwner);
            EXPECT_TRUE(install.log().contains(QStringLiteral("[Message:app update finish!]")));
        } else {
            EXPECT_EQ(install.tree(), unchanged);
            EXPECT_TRUE(newVorn.runs().isEmpty());
            EXPECT_TRUE(install.log().contains(QStringLiteral("copy file failed!"))) << install.log().toStdString();
            EXPECT_FALSE(install.log().contains(QStringLiteral("[Message:app update finish!]")));
        }
    }
}

} // namespace
} // namespace vorn::updater::test
