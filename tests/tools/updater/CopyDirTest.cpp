// The copy over the installation: files replace their targets, folders
// merge, hidden entries and links stay behind, and a file that cannot be
// copied keeps its old content.
#include "CopyDir.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the folders on the way too. It returns nothing because ASSERT_TRUE needs a void
// function, and a failure here is recorded but does not stop the calling test.
void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The marker keeps a file that is absent apart from one that is there but empty.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(CopyDir, MergesFoldersReplacesFilesAndLeavesHiddenEntriesAndFolderLinksBehind)
{
    QTemporaryDir source;
    QTemporaryDir target;
    QTemporaryDir outside;
    write(source.filePath(QStringLiteral("Vorn")), "new program");
    write(source.filePath(QStringLiteral("function/Image/a.png")), "new picture");
    // Hidden entries are tried both ways: a hidden file in a visible folder, and an ordinary file
    // below a hidden folder.
    write(source.filePath(QStringLiteral("function/.settings")), "hidden");
    write(source.filePath(QStringLiteral(".hiddenFolder/file")), "hidden");
    write(outside.filePath(QStringLiteral("secret")), "outside the package");
    // One link leads to a folder and one to a file, both outside the package. Following either
    // would bring foreign content into the installation.
    ASSERT_TRUE(QFile::link(outside.path(), source.filePath(QStringLiteral("function/elsewhere"))));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret")), source.filePath(QStringLiteral("function/key"))));
    write(target.filePath(QStringLiteral("Vorn")), "old program");
    // This picture exists only in the target, so it survives only if the folders are merged and
    // not replaced.
    write(target.filePath(QStringLiteral("function/Image/b.png")), "kept");

    // Entries that are left out on purpose do not count as failures, so the result is still true.
    EXPECT_TRUE(copyDir(source.path(), target.path()));

    EXPECT_EQ(read(target.filePath(QStringLiteral("Vorn"))), "new program");
    EXPECT_EQ(read(target.filePath(QStringLiteral("function/Image/a.png"))), "new picture");
    EXPECT_EQ(read(target.filePath(QStringLiteral("function/Image/b.png"))), "kept");
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("function/.settings"))));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral(".hiddenFolder"))));
    // exists() follows links, and the outside folder is still there, so a copied link would be
    // noticed just like a copied folder or file.
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("function/elsewhere"))));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("function/key"))));
}

TEST(CopyDir, AFileThatCannotBeWrittenKeepsItsOldContentAndItsRunBit)
{
    QTemporaryDir source;
    QTemporaryDir target;
    write(source.filePath(QStringLiteral("Vorn")), "new program");
    write(source.filePath(QStringLiteral("function/new.txt")), "new file");
    write(target.filePath(QStringLiteral("Vorn")), "old program");
    const QFileDevice::Permissions runnable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(source.filePath(QStringLiteral("Vorn")), runnable));
    ASSERT_TRUE(QFile::setPermissions(target.filePath(QStringLiteral("Vorn")), runnable));
    {
        // The disk counts as full only while this object lives. The block ends before the checks
        // and before the second copy, which needs the space again.
        const vorn::test::FullDisk full;
        EXPECT_FALSE(copyDir(source.path(), target.path()));
    }
    EXPECT_EQ(read(target.filePath(QStringLiteral("Vorn"))), "old program");
    // permissions() also reports flags beyond the owner's, so the result is masked down to the
    // three bits set above.
    EXPECT_EQ(QFile::permissions(target.filePath(QStringLiteral("Vorn"))) & runnable, runnable);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Vorn")});
    EXPECT_EQ(read(target.filePath(QStringLiteral("function/new.txt"))), "<missing>");

    // The same call succeeds once there is space, so the failed attempt left nothing behind that
    // blocks a repeat.
    EXPECT_TRUE(copyDir(source.path(), target.path()));
    EXPECT_EQ(read(target.filePath(QStringLiteral("Vorn"))), "new program");
    EXPECT_EQ(QFile::permissions(target.filePath(QStringLiteral("Vorn"))) & runnable, runnable);
}

// A link standing at a target is replaced as a link, never followed, and
// nothing is written through a folder link that leaves the installation.
TEST(CopyDir, WritesNothingOutsideTheTargetThroughALinkThere)
{
    const struct {
        const char* name;
        const char* packaged;  // the package's file
        const char* link;      // the installation's link
        bool linksTheFolder;   // the link stands for a folder on the way
        // In the first case the target file itself is a link: it is replaced by a real file and
        // the copy succeeds. In the second function/EC is a link to a folder outside, so
        // function/EC/Flasko would land there, and the copy has to report false.
        bool copied;
    } cases[]{
        {"link at the file", "7z/7z", "7z/7z", false, true},
        {"link at its folder", "function/EC/Flasko", "function/EC", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir source;
        QTemporaryDir target;
        QTemporaryDir outside;
        write(source.filePath(QString::fromLatin1(c.packaged)), "from the package");
        // The outside file bears the packaged file's name from the second case, so writing through
        // the folder link would overwrite exactly this one.
        write(outside.filePath(QStringLiteral("Flasko")), "the machine's own");
        const QString link = target.filePath(QString::fromLatin1(c.link));
        // The folder above the link has to exist first, as link() does not create it.
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_TRUE(QFile::link(c.linksTheFolder ? outside.path() : outside.filePath(QStringLiteral("Flasko")), link));

        EXPECT_EQ(copyDir(source.path(), target.path()), c.copied);

        EXPECT_EQ(read(outside.filePath(QStringLiteral("Flasko"))), "the machine's own");
        // The content alone would not reveal an additional file written beside it, such as a
        // temporary one, so the listing is compared as well.
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Flasko")});
        if (c.copied) {
            // Reading the right content is not enough, since a link would show it too. The entry
            // must now be a file of its own.
            EXPECT_FALSE(QFileInfo(link).isSymLink());
            EXPECT_EQ(read(link), "from the package");
        }
    }
}

TEST(CopyDir, AMissingOrEmptySourceCopiesNothing)
{
    QTemporaryDir target;
    // QDir takes an empty path as the current folder, so without special care this call could copy
    // the working folder. Both calls count as success, and the target must stay empty, without
    // even a folder for the missing source.
    EXPECT_TRUE(copyDir(QString(), target.path()));
    EXPECT_TRUE(copyDir(target.filePath(QStringLiteral("missing")), target.path()));
    EXPECT_TRUE(QDir(target.path()).isEmpty());
}

} // namespace
