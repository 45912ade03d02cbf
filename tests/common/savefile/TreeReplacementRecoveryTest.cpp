// A replacement of a tree cut off by a kill or a power cut, as its journal
// and the entries stand then: the next start rolls it back to the old tree,
// or completes it when the journal says every new file had taken its place.
// A journal that names entries outside the folder, or files its own steps did
// not make, touches none of them; one whose writer lives is left alone.
#include "savefile/TreeReplacement.h"

#include "TreeFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

using vorn::files::Recovery;
using namespace vorn::files::test;

// The journal's key in the maps that tree() returns for an installation's root.
const QString journal = QStringLiteral(".vorn-replace-journal");

TEST(TreeReplacementRecovery, ACutOffReplacementIsRolledBackOrCompleted)
{
    // The temporary installation lives until the end of this statement, long enough to be read.
    // Both maps hold relative paths, so they compare with the fresh installation of each case.
    const QMap<QString, QByteArray> before = tree(Installation().root());
    const QMap<QString, QByteArray> after = replacedTree(before);
    const struct {
        const char* name;
        std::function<void(const Installation&)> cut;
        Recovery recovery;
        QMap<QString, QByteArray> expected;
    } cases[]{
        {"while the journal was begun", [](const Installation& i) { i.journal({}); }, Recovery::RolledBack, before},
        {"while the first file was written",
         [](const Installation& i) {
             // The journal names the staged file but has no line yet for what was made under that
             // name, and the content is cut short. The expected tree has neither the file nor the
             // added folder, so the rollback must remove both.
             i.journal("folder function/Image\nfile function/Image/new.png .vorn-save-s1 -\n");
             write(i.path("function/Image/.vorn-save-s1"), "new pic");
         },
         Recovery::RolledBack, before},
        {"with every file staged", [](const Installation& i) { staged(i); }, Recovery::RolledBack, before},
        {"part way through the places", [](const Installation& i) { partlyPlaced(i); }, Recovery::RolledBack, before},
        {"between keeping the library and placing the new one",
         [](const Installation& i) {
             partlyPlaced(i);
             // The old library now has two names, lib.so and the kept one, while the new one is
             // still staged. Rolling back has to drop the extra name and leave lib.so as it is.
             i.link("lib.so", ".vorn-kept-k3");
         },
         Recovery::RolledBack, before},
        {"after the library was exchanged with its new file",
         [](const Installation& i) {
             partlyPlaced(i);
             // After the swap the new library stands at lib.so and the old one under
             // .vorn-save-s3, with no .vorn-kept-k3 at all. The old content must come back from
             // the staged name, and the inode in the journal's "made" line tells which file is the
             // new one.
             i.exchange(".vorn-save-s3", "lib.so");
         },
         Recovery::RolledBack, before},
        {"after every file took its place",
         [](const Installation& i) {
             // The "done" line is written before the library is placed, but the recovery runs
             // after both, so it sees just the finished state. That line is what turns the same
             // kind of tree from a rollback into a completion.
             partlyPlaced(i, "done\n");
             i.link("lib.so", ".vorn-kept-k3");
             i.rename(".vorn-save-s3", "lib.so");
         },
         Recovery::Completed, after},
        {"after every file took its place, the library by an exchange",
         [](const Installation& i) {
             partlyPlaced(i, "done\n");
             // Here the staged name holds the old library, which the completion must remove rather
             // than put back.
             i.exchange(".vorn-save-s3", "lib.so");
         },
         Recovery::Completed, after},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Installation install;
        c.cut(install);
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), c.recovery);
        EXPECT_EQ(tree(install.root()), c.expected);
        // A second recovery finds nothing, so the first one has ended its journal as well as
        // restored the tree.
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::NothingLeft);
    }
}

TEST(TreeReplacementRecovery, AJournalNamingEntriesOutsideTheFolderTouchesNone)
{
    const Installation install;
    QTemporaryDir outside;
    // The outside files bear the names the journal uses, so a recovery that followed one of its
    // lines out of the folder would find something to remove or move.
    write(outside.filePath(QStringLiteral("Vorn")), "the machine's own");
    write(outside.filePath(QStringLiteral(".vorn-kept-k1")), "kept elsewhere");
    QDir().mkpath(outside.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(QFile::link(outside.path(), install.path("function/linked")));
    const QMap<QString, QByteArray> outsideBefore = tree(outside.path());
    // Percent encoding also covers the slashes: /tmp/x becomes %2Ftmp%2Fx, an absolute path once
    // decoded.
    const QByteArray escape = QFile::encodeName(outside.path()).toPercentEncoding();
    // The lines try in turn a parent path, an absolute path, a file and an empty folder behind a
    // link, a staged name in the parent folder, and the installation's own program as the kept
    // file of the library.
    install.journal("file ../" + QFileInfo(outside.path()).fileName().toUtf8() + "/Vorn .vorn-save-s1 .vorn-kept-k1\n"
                    "file " + escape + "/Vorn .vorn-save-s2 .vorn-kept-k1\n"
                    "file function/linked/Vorn .vorn-save-s3 .vorn-kept-k1\n"
                    "folder function/linked/empty\n"
                    "file Vorn ../.vorn-save-s4 -\n"
                    "file lib.so .vorn-save-s5 Vorn\n");
    // Taken with the journal in place, so its key has to be removed below to get the expected
    // tree.
    const QMap<QString, QByteArray> before = tree(install.root());

    // Lines that name such entries do not stop the recovery: it still reports a rollback and
    // removes the journal.
    EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::RolledBack);

    EXPECT_EQ(tree(outside.path()), outsideBefore);
    QMap<QString, QByteArray> expected = before;
    expected.remove(journal);
    EXPECT_EQ(tree(install.root()), expected);
}

// A journal's line whose target is a file of the installation that its own
// step did not make: the file is neither removed nor replaced.
TEST(TreeReplacementRecovery, AJournalRemovesOrReplacesOnlyWhatItsOwnStepsMade)
{
    const struct {
        const char* name;
        std::function<QByteArray(const Installation&)> lines;
    } cases[]{
        {"a file named as added", [](const Installation&) { return QByteArray("file lib.so .vorn-save-s1 -\n"); }},
        {"a file named as added and made as another one",
         [](const Installation& i) {
             // The "made" line carries the program's inode, which is not that of lib.so, so it
             // does not prove that the step made the library.
             return "file lib.so .vorn-save-s1 -\n" + madeLine(i.path("Vorn"), ".vorn-save-s1");
         }},
        {"a file named as replaced, with an entry of another kept under the kept name",
         [](const Installation& i) {
             // Putting this entry back as the old program would overwrite the real one. It belongs
             // to the snapshot too, so it must also survive under its kept name.
             write(i.path(".vorn-kept-k2"), "not the old program");
             return QByteArray("file Vorn .vorn-save-s2 .vorn-kept-k2\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Installation install;
        // The lines come first, since making them may write a file, then the snapshot, then the
        // journal. The snapshot thus holds no journal, and the final comparison also shows that it
        // was removed.
        const QByteArray lines = c.lines(install);
        const QMap<QString, QByteArray> before = tree(install.root());
        install.journal(lines);

        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::RolledBack);
        EXPECT_EQ(tree(install.root()), before);
    }
}

TEST(TreeReplacementRecovery, AReplacementUnderWayIsLeftAlone)
{
    const Installation install;
    staged(install);
    const QMap<QString, QByteArray> underWay = tree(install.root());
    // A lock taken with flock belongs to the open file description, so this one stands against the
    // recovery's own opening of the journal even within the same process.
    const int held = ::open(QFile::encodeName(install.path(".vorn-replace-journal")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::UnderWay);
    // The journal and the staged files are part of this comparison, so the recovery may not tidy
    // up any of them.
    EXPECT_EQ(tree(install.root()), underWay);

    ::close(held);
    // Closing the descriptor released the lock, and the same journal now counts as cut off.
    EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::RolledBack);
}

} // namespace
