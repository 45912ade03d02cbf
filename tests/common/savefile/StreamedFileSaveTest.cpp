// A file replaced whole from pieces: only a commit after every piece puts
// the new content under the name; anything else leaves the old content and
// nothing beside it.
#include "savefile/StreamedFileSave.h"

#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using vorn::files::FileSave;
using vorn::files::StreamedFileSave;

// A file that cannot be opened reads as "(none)", so a target that has gone missing fails the
// comparison with the old or new content instead of passing for an empty file.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

TEST(StreamedFileSave, OnlyACommitAfterEveryPiecePutsTheNewContentInPlace)
{
    // Each case is handed a path that already holds "old". The outcome is that of the commit the
    // case returns, and the content is what the path must read once the save object is gone.
    const struct {
        const char* name;
        std::function<FileSave(StreamedFileSave&, const QString& path)> save;
        FileSave::Outcome outcome;
        QByteArray content;
    } cases[]{
        {"committed",
         [](StreamedFileSave& file, const QString& path) {
             file.open(path);
             file.write("new ");
             file.write("content");
             return file.commit();
         },
         FileSave::Saved, "new content"},
        {"discarded",
         [](StreamedFileSave& file, const QString& path) {
             file.open(path);
             file.write("new");
             file.discard();
             return file.commit();
         },
         FileSave::NotCreated, "old"},
        {"begun again: the first goes",
         [](StreamedFileSave& file, const QString& path) {
             // Were the first save left behind, under its own name or a staged one, the folder
             // listing at the end of the loop would show it beside kept.bin.
             file.open(path + QStringLiteral(".other"));
             file.write("first");
             file.open(path);
             file.write("second");
             return file.commit();
         },
         FileSave::Saved, "second"},
        {"on a full disk",
         [](StreamedFileSave& file, const QString& path) {
             // The full disk lasts until the lambda returns, so the commit runs under it too.
             const vorn::test::FullDisk full;
             file.open(path);
             file.write(QByteArray(64 * 1024, 'x'));
             // Asked before the commit: the failure has to show once the piece is written, not
             // just in the outcome.
             EXPECT_TRUE(file.failed());
             return file.commit();
         },
         FileSave::NotWritten, "old"},
        {"over a link: the link is replaced, what it points to stays",
         [](StreamedFileSave& file, const QString& path) {
             // The old file moves aside and a link takes its name, so a save that wrote through
             // the link would change the content read back from pointedTo below.
             const QString pointedTo = path + QStringLiteral(".pointed-to");
             QFile::rename(path, pointedTo);
             QFile::link(pointedTo, path);
             file.open(path);
             file.write("new");
             const FileSave saved = file.commit();
             EXPECT_FALSE(QFileInfo(path).isSymLink());
             EXPECT_EQ(read(pointedTo), "old");
             // The listing after the case allows kept.bin alone, so the file the link pointed to
             // has to go.
             QFile::remove(pointedTo);
             return saved;
         },
         FileSave::Saved, "new"},
        {"in a missing folder",
         [](StreamedFileSave& file, const QString& path) {
             // The folder kept.bin.missing does not exist. The commit after the failed open must
             // still report the failure, and kept.bin beside it stays as it was.
             EXPECT_FALSE(file.open(path + QStringLiteral(".missing/file")));
             EXPECT_TRUE(file.failed());
             return file.commit();
         },
         FileSave::NotCreated, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.bin"));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        {
            // The inner scope ends the save object before the folder is read, so what its
            // destructor does is part of what is checked.
            StreamedFileSave file;
            EXPECT_EQ(c.save(file, path).outcome, c.outcome);
        }
        EXPECT_EQ(read(path), c.content);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.bin")});
    }
}

} // namespace
