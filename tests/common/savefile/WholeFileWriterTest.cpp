// Files replaced whole: a link at the target is replaced, never followed,
// and a save that breaks off leaves the target and nothing beside it.
#include "savefile/WholeFileSave.h"
#include "savefile/WholeFileWriter.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as a marker text, so a missing file never passes for an
    // empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

TEST(WholeFileSave, ReplacesALinkAtTheTargetAndLeavesWhatItPointsTo)
{
    QTemporaryDir folder;
    QTemporaryDir outside;
    write(outside.filePath(QStringLiteral("7z")), "the machine's own");
    write(folder.filePath(QStringLiteral("source")), "copied");
    const QString target = folder.filePath(QStringLiteral("7z"));
    const struct {
        const char* name;
        std::function<vorn::files::FileSave()> save;
        QByteArray content;
    } cases[]{
        {"save", [&] { return vorn::files::saveWholeFile(target, "saved"); }, "saved"},
        {"copy", [&] { return vorn::files::copyWholeFile(folder.filePath(QStringLiteral("source")), target); },
         "copied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round finds nothing to remove. Later ones clear the file the previous case put
        // there, since a link is not created over an existing entry.
        QFile::remove(target);
        ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("7z")), target));
        EXPECT_TRUE(c.save().saved());
        // Reading through a link that had been followed would show the same content, so the kind
        // of entry and the outside file are checked as well.
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(read(target), c.content);
        EXPECT_EQ(read(outside.filePath(QStringLiteral("7z"))), "the machine's own");
    }
}

TEST(WholeFileWriter, APieceThatFailsLeavesTheTargetAndNothingBesideIt)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("package.7z"));
    write(target, "the package before");
    // Nothing of the piece goes, or it is cut off where the disk is full.
    for (const rlim_t room : {rlim_t(0), rlim_t(7)}) {
        SCOPED_TRACE(room);
        {
            // The inner block ends the writer's life before the folder is looked at, so what its
            // destructor does is part of the check.
            vorn::files::WholeFileWriter file(target);
            ASSERT_TRUE(file.open().saved());
            // Limited only after open() has succeeded, so that the write is what fails. With room
            // for 7 of the 15 bytes, just "the new" would fit.
            const vorn::test::FullDisk full(room);
            EXPECT_FALSE(file.write("the new package"));
            const vorn::files::FileSave failed = file.commit();
            EXPECT_EQ(failed.outcome, vorn::files::FileSave::NotWritten);
            // The system's own reason, for the log.
            EXPECT_EQ(failed.error, QStringLiteral("File too large"));
        }
        EXPECT_EQ(read(target), "the package before");
        // Hidden entries are listed too, or a leftover whose name begins with a dot would go
        // unnoticed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("package.7z")});
    }

    // After two failed saves the same target still takes a good one, and two pieces arrive joined
    // in order.
    vorn::files::WholeFileWriter file(target);
    ASSERT_TRUE(file.open().saved());
    EXPECT_TRUE(file.write("the new "));
    EXPECT_TRUE(file.write("package"));
    EXPECT_TRUE(file.commit().saved());
    EXPECT_EQ(read(target), "the new package");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("package.7z")});
}

} // namespace
