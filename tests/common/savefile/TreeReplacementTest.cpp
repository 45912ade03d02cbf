// A replacement of a tree as it runs: its journal is never taken for a cut
// one, not even by a recovery at the moment it is made; a folder swapped for
// a link while it runs leaves nothing of it behind; and killed at any of its
// calls, in its copy, its undo or its recovery, it ends, once recovered as
// Vorn's start does, as exactly the old tree or exactly the new one, also on
// a file system without exchanges of names. A start's sweep between two of
// its exchanges takes nothing of it; and a call that fails, in its copy, its
// undo or its recovery, leaves what it says, ended whole by the next recovery.
#include "savefile/TreeReplacement.h"

#include "CallHooks.h"
#include "TreeFixture.h"

#include "savefile/FolderHandle.h"
#include "savefile/UnfinishedSaveSweep.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using vorn::files::FileHandle;
using vorn::files::Recovery;
using vorn::files::TreeReplacement;
using namespace vorn::files::test;

FileHandle source(const QString& path)
{
    return FileHandle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
}

// A recovery that runs while a replacement makes its journal, or while it
// locks a journal that another recovery ends and a new replacement takes up:
// the live journal stays, and a cut then is still recovered.
TEST(TreeReplacement, ARecoveryNeverTakesTheJournalOfALiveReplacement)
{
    const struct {
        const char* name;
        std::function<void(const Installation&, TreeReplacement&)> run;
    } cases[]{
        {"a recovery between the journal's creation and its lock",
         [](const Installation& install, TreeReplacement& live) {
             beforeNextFileLock([&] { vorn::files::recoverTreeReplacement(install.root()); });
             ASSERT_TRUE(live.begin().saved());
         }},
        {"a recovery that locks a journal another recovery ended",
         [](const Installation& install, TreeReplacement& live) {
             install.journal("file lib.so .vorn-save-s1 -\n");
             beforeNextFileLock([&] {
                 EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::RolledBack);
                 ASSERT_TRUE(live.begin().saved());
             });
             EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::UnderWay);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Installation install;
        const QMap<QString, QByteArray> before = tree(install.root());
        const FileHandle root = vorn::files::openFolder(install.root());
        {
            TreeReplacement live(root.get());
            ASSERT_NO_FATAL_FAILURE(c.run(install, live));
            EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::UnderWay);
        }
        EXPECT_EQ(tree(install.root()), before);
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::NothingLeft);
    }
}

// A folder of the tree swapped for a link to another one while the new
// files wait: they take their places, or are undone, in the folder the
// replacement opened, and nothing the replacement kept or staged stays.
TEST(TreeReplacement, AFolderSwappedForALinkMidCopyKeepsNothingBehind)
{
    for (const bool commits : {true, false}) {
        SCOPED_TRACE(commits ? "committed" : "rolled back");
        const Installation install;
        QTemporaryDir outside;
        write(outside.filePath(QStringLiteral("keep.txt")), "another folder's");
        QTemporaryDir staging;
        write(staging.filePath(QStringLiteral("keep.txt")), "new settings");
        const FileHandle root = vorn::files::openFolder(install.root());
        TreeReplacement replacement(root.get());
        ASSERT_TRUE(replacement.begin().saved());
        ASSERT_TRUE(replacement
                        .addFile(QStringLiteral("function/keep.txt"),
                                 source(staging.filePath(QStringLiteral("keep.txt"))).get(), 0644)
                        .saved());

        install.rename("function", "moved");
        ASSERT_TRUE(QFile::link(outside.path(), install.path("function")));
        if (commits)
            EXPECT_TRUE(replacement.commit().saved());
        else
            replacement.rollBack();

        const QMap<QString, QByteArray> moved{{QStringLiteral("keep.txt"), commits ? "new settings" : "kept"}};
        EXPECT_EQ(tree(install.path("moved")), moved);
        EXPECT_EQ(tree(outside.path()), (QMap<QString, QByteArray>{{QStringLiteral("keep.txt"), "another folder's"}}));
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::NothingLeft);
    }
}

// The package the kill table copies: a file in a folder it adds, and the
// program and the library it replaces.
const QList<std::pair<const char*, QByteArray>> packaged{
    {"Vorn", "new program"}, {"lib.so", "new library"}, {"function/Image/new.png", "new picture"}};

// What a copy says of the tree it leaves.
enum class Verdict { Committed, Undone, NotUndone };

// The copy; with an entry of another at the added file's name by the time it
// commits, the commit fails and undoes the others.
Verdict copyPackage(const Installation& install, const QString& staging, bool entryComesLate)
{
    const FileHandle root = vorn::files::openFolder(install.root());
    TreeReplacement replacement(root.get());
    const auto addAll = [&] {
        for (const auto& [relative, content] : packaged) {
            const QString name = QString::fromLatin1(relative);
            if (name.contains(u'/') && !replacement.addFolder(QStringLiteral("function/Image")).saved())
                return false;
            if (!replacement.addFile(name, source(staging + u'/' + name).get(), 0755).saved())
                return false;
        }
        return true;
    };
    if (replacement.begin().saved() && addAll()) {
        if (entryComesLate)
            ::symlink("elsewhere", QFile::encodeName(install.path("function/Image/new.png")).constData());
        if (replacement.commit().saved())
            return Verdict::Committed;
    }
    return replacement.rollBack() ? Verdict::Undone : Verdict::NotUndone;
}

// The entries a copy replaces or adds, and those it keeps: not what it
// leaves of its own under hidden names for a recovery to end.
QMap<QString, QByteArray> visible(QMap<QString, QByteArray> entries)
{
    for (auto entry = entries.begin(); entry != entries.end();)
        entry = entry.key().startsWith(u'.') || entry.key().contains(QLatin1String("/.")) ? entries.erase(entry)
                                                                                           : ++entry;
    return entries;
}

// Vorn's start after a kill: what the cut replacement left is ended, then
// what killed saves left is removed.
void startAfterKill(const Installation& install)
{
    vorn::files::recoverTreeReplacement(install.root());
    vorn::files::removeUnfinishedSaves(install.root());
}

// Whether the run, in a process of its own killed at the given call, went to its end.
bool runsToItsEnd(const std::function<void()>& run, int killAt)
{
    const pid_t child = ::fork();
    if (child == 0) {
        killAtChange(killAt);
        run();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return !WIFSIGNALED(status);
}

// The package staged, and the trees a copy of it may end as.
class TreeReplacementCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        for (const auto& [relative, content] : packaged)
            write(staging.filePath(QString::fromLatin1(relative)), content);
        copied.insert(QStringLiteral("function/Image"), {});
        for (const auto& [relative, content] : packaged)
            copied.insert(QString::fromLatin1(relative), content);
        // The entry that came late stays, and so does the folder that holds it.
        undone.insert(QStringLiteral("function/Image"), {});
        undone.insert(QStringLiteral("function/Image/new.png"), {});
    }

    QTemporaryDir staging;
    const QMap<QString, QByteArray> before = tree(Installation().root());
    QMap<QString, QByteArray> copied = before;
    QMap<QString, QByteArray> undone = before;
};

TEST_F(TreeReplacementCopy, AKillAtAnyCallOfTheCopyItsUndoOrItsRecoveryEndsOldOrNew)
{
    int cuts = 0;
    // On a file system with exchanges of names and on one without, a copy
    // that commits and one whose commit fails and undoes it.
    const struct {
        bool exchanges;
        bool late;
    } modes[]{{true, false}, {true, true}, {false, false}, {false, true}};
    for (const auto& [exchanges, late] : modes) {
        refuseExchanges(!exchanges);
        const QMap<QString, QByteArray>& whole = late ? undone : copied;
        const auto copy = [&](const Installation& install) { copyPackage(install, staging.path(), late); };
        for (int copyKill = 1;; ++copyKill) {
            SCOPED_TRACE(std::string(exchanges ? "" : "without exchanges, ")
                         + (late ? "undone copy killed at call " : "copy killed at call ") + std::to_string(copyKill));
            const Installation uncut;
            if (runsToItsEnd([&] { copy(uncut); }, copyKill)) {
                startAfterKill(uncut);
                EXPECT_EQ(tree(uncut.root()), whole);
                break;
            }
            ++cuts;
            // The cut recovered whole first, then with its recovery killed at each of its calls.
            QMap<QString, QByteArray> ended;
            for (int recoveryKill = 0;; ++recoveryKill) {
                const Installation install;
                ASSERT_FALSE(runsToItsEnd([&] { copy(install); }, copyKill));
                const bool recovered = recoveryKill == 0
                    || runsToItsEnd([&] { vorn::files::recoverTreeReplacement(install.root()); }, recoveryKill);
                startAfterKill(install);
                const QMap<QString, QByteArray> now = tree(install.root());
                if (recoveryKill == 0) {
                    ended = now;
                    EXPECT_TRUE(now == before || now == whole) << "a tree that is neither";
                } else {
                    EXPECT_EQ(now, ended) << "with the recovery killed at call " << recoveryKill;
                }
                if ((recoveryKill > 0 && recovered) || HasFailure())
                    break;
            }
            if (HasFailure())
                break;
        }
        if (HasFailure())
            break;
    }
    refuseExchanges(false);
    // The hooks reach the replacement's calls, or the table proves nothing.
    EXPECT_GT(cuts, 100);
}

// A start of Vorn between two of the commit's exchanges, the old program
// waiting under its staged name: its sweep of what killed saves left takes
// nothing of the replacement, which commits whole, or whose failing commit
// undoes it whole and says so.
TEST_F(TreeReplacementCopy, AStartsSweepBetweenTwoExchangesTakesNothingOfTheReplacement)
{
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "the commit fails" : "the commit goes through");
        const Installation install;
        afterNextExchange([&] {
            EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::UnderWay);
            EXPECT_EQ(vorn::files::removeUnfinishedSaves(install.root()), 0);
        });
        EXPECT_EQ(copyPackage(install, staging.path(), late), late ? Verdict::Undone : Verdict::Committed);
        EXPECT_EQ(tree(install.root()), late ? undone : copied);
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::NothingLeft);
    }
}

// A copy whose calls fail, one at a time at each, as on a full disk or with a
// file held: what it says it left holds, and what it could not undo the next
// start ends.
TEST_F(TreeReplacementCopy, ACopyThatFailsAtAnyCallSaysWhatItLeaves)
{
    for (const bool late : {false, true}) {
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(std::string(late ? "undone copy" : "copy") + ", its call " + std::to_string(failAt)
                         + " failing");
            const Installation install;
            failAtChange(failAt, EIO);
            const Verdict verdict = copyPackage(install, staging.path(), late);
            const bool failed = failuresLeft() == 0;
            failAtChange(0, 0);
            const QMap<QString, QByteArray> left = visible(tree(install.root()));
            if (verdict == Verdict::Committed)
                EXPECT_EQ(left, visible(copied));
            else if (verdict == Verdict::Undone)
                EXPECT_TRUE(left == visible(before) || (late && left == visible(undone))) << "not as it was";
            else
                EXPECT_TRUE(QFile::exists(install.path(".vorn-replace-journal"))) << "nothing left to end it";
            startAfterKill(install);
            const QMap<QString, QByteArray> ended = tree(install.root());
            if (verdict == Verdict::Committed)
                EXPECT_EQ(ended, copied);
            else
                EXPECT_TRUE(ended == before || (late && ended == undone)) << "a tree that is not the old one";
            if (!failed || HasFailure())
                break;
        }
    }
}

// A recovery of a cut replacement whose calls fail, one at a time at each
// (the first restore among them), as on a full disk or with a file held:
// it says so, and leaves its journal and what the journal names, unless the
// tree reads back whole, and the next recovery ends it whole.
TEST(TreeReplacement, ARecoveryThatFailsPartWayIsEndedByTheNext)
{
    const QMap<QString, QByteArray> before = tree(Installation().root());
    const struct {
        const char* name;
        std::function<void(const Installation&)> cut;
        QMap<QString, QByteArray> whole;
    } cases[]{
        {"cut after the library was exchanged",
         [](const Installation& i) {
             partlyPlaced(i);
             i.exchange(".vorn-save-s3", "lib.so");
         },
         before},
        {"cut after every file took its place",
         [](const Installation& i) {
             partlyPlaced(i, "done\n");
             i.exchange(".vorn-save-s3", "lib.so");
         },
         replacedTree(before)},
    };
    for (const auto& c : cases) {
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE(std::string(c.name) + ", the recovery's call " + std::to_string(failAt) + " failing");
            const Installation install;
            c.cut(install);
            failAtChange(failAt, EIO);
            const Recovery first = vorn::files::recoverTreeReplacement(install.root());
            const bool failed = failuresLeft() == 0;
            failAtChange(0, 0);
            // The rest of that start: what its recovery left for the next is no killed save.
            vorn::files::removeUnfinishedSaves(install.root());
            if (first == Recovery::Unfinished)
                EXPECT_TRUE(QFile::exists(install.path(".vorn-replace-journal")));
            else
                EXPECT_EQ(visible(tree(install.root())), visible(c.whole)) << "said ended over a tree that is not";
            // The next start's, and another's after it should the journal's removal itself have failed.
            for (int next = 0; next < 2 && vorn::files::recoverTreeReplacement(install.root()) != Recovery::NothingLeft;
                 ++next) {
            }
            EXPECT_EQ(tree(install.root()), c.whole);
            EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::NothingLeft);
            if (!failed || HasFailure())
                break;
        }
    }
}

} // namespace
