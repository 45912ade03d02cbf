// A replacement of a tree cut off by a kill or a power cut, as its journal
// and the entries stand then: the next start rolls it back to the old tree,
// or completes it when the journal says every new file had taken its place.
// A journal that names entries outside the folder touches none of them; one
// whose writer lives is left alone.
#include "savefile/TreeReplacement.h"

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

const QString journal = QStringLiteral(".vorn-replace-journal");

void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Every entry below the folder, a folder with an empty content.
QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        entries.insert(QDir(folder).relativeFilePath(path),
                       it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly) ? QByteArray() : file.readAll());
    }
    return entries;
}

class Installation {
public:
    Installation()
    {
        write(path("Vorn"), "old program");
        write(path("lib.so"), "old library");
        write(path("function/keep.txt"), "kept");
    }
    QString path(const char* relative) const { return m_folder.filePath(QString::fromLatin1(relative)); }
    void link(const char* from, const char* to) const
    {
        ASSERT_EQ(::link(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()), 0);
    }
    // Over what stands at the new name, as the replacement renames.
    void rename(const char* from, const char* to) const
    {
        ASSERT_EQ(::rename(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()), 0);
    }
    void journal(const QByteArray& lines) const { write(m_folder.filePath(::journal), lines); }
    QString root() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

const QByteArray allSteps = "folder function/Image\n"
                            "file function/Image/new.png .vorn-save-s1 -\n"
                            "file Vorn .vorn-save-s2 .vorn-kept-k2\n"
                            "file lib.so .vorn-save-s3 .vorn-kept-k3\n";

// Every file staged beside its target.
void staged(const Installation& install)
{
    write(install.path("function/Image/.vorn-save-s1"), "new picture");
    write(install.path(".vorn-save-s2"), "new program");
    write(install.path(".vorn-save-s3"), "new library");
}

// The added file and the program in their places, the old program kept.
void partlyPlaced(const Installation& install)
{
    staged(install);
    install.rename("function/Image/.vorn-save-s1", "function/Image/new.png");
    install.link("Vorn", ".vorn-kept-k2");
    install.rename(".vorn-save-s2", "Vorn");
}

TEST(TreeReplacementRecovery, ACutOffReplacementIsRolledBackOrCompleted)
{
    const QMap<QString, QByteArray> before = tree(Installation().root());
    QMap<QString, QByteArray> after = before;
    after.insert(QStringLiteral("function/Image"), {});
    after.insert(QStringLiteral("function/Image/new.png"), "new picture");
    after.insert(QStringLiteral("Vorn"), "new program");
    after.insert(QStringLiteral("lib.so"), "new library");
    const struct {
        const char* name;
        std::function<void(const Installation&)> cut;
        Recovery recovery;
        QMap<QString, QByteArray> expected;
    } cases[]{
        {"while the journal was begun", [](const Installation& i) { i.journal({}); }, Recovery::RolledBack, before},
        {"while the first file was written",
         [](const Installation& i) {
             i.journal("folder function/Image\nfile function/Image/new.png .vorn-save-s1 -\n");
             write(i.path("function/Image/.vorn-save-s1"), "new pic");
         },
         Recovery::RolledBack, before},
        {"with every file staged",
         [](const Installation& i) {
             i.journal(allSteps);
             staged(i);
         },
         Recovery::RolledBack, before},
        {"part way through the places",
         [](const Installation& i) {
             i.journal(allSteps);
             partlyPlaced(i);
         },
         Recovery::RolledBack, before},
        {"between keeping the library and placing the new one",
         [](const Installation& i) {
             i.journal(allSteps);
             partlyPlaced(i);
             i.link("lib.so", ".vorn-kept-k3");
         },
         Recovery::RolledBack, before},
        {"after every file took its place",
         [](const Installation& i) {
             i.journal(allSteps + "done\n");
             partlyPlaced(i);
             i.link("lib.so", ".vorn-kept-k3");
             i.rename(".vorn-save-s3", "lib.so");
         },
         Recovery::Completed, after},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Installation install;
        c.cut(install);
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), c.recovery);
        EXPECT_EQ(tree(install.root()), c.expected);
        EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::NothingLeft);
    }
}

TEST(TreeReplacementRecovery, AJournalNamingEntriesOutsideTheFolderTouchesNone)
{
    const Installation install;
    QTemporaryDir outside;
    write(outside.filePath(QStringLiteral("Vorn")), "the machine's own");
    write(outside.filePath(QStringLiteral(".vorn-kept-k1")), "kept elsewhere");
    QDir().mkpath(outside.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(QFile::link(outside.path(), install.path("function/linked")));
    const QMap<QString, QByteArray> outsideBefore = tree(outside.path());
    const QByteArray escape = QFile::encodeName(outside.path()).toPercentEncoding();
    install.journal("file ../" + QFileInfo(outside.path()).fileName().toUtf8() + "/Vorn .vorn-save-s1 .vorn-kept-k1\n"
                    "file " + escape + "/Vorn .vorn-save-s2 .vorn-kept-k1\n"
                    "file function/linked/Vorn .vorn-save-s3 .vorn-kept-k1\n"
                    "folder function/linked/empty\n"
                    "file Vorn ../.vorn-save-s4 -\n"
                    "file lib.so .vorn-save-s5 Vorn\n");
    const QMap<QString, QByteArray> before = tree(install.root());

    EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::RolledBack);

    EXPECT_EQ(tree(outside.path()), outsideBefore);
    QMap<QString, QByteArray> expected = before;
    expected.remove(journal);
    EXPECT_EQ(tree(install.root()), expected);
}

TEST(TreeReplacementRecovery, AReplacementUnderWayIsLeftAlone)
{
    const Installation install;
    install.journal(allSteps);
    staged(install);
    const QMap<QString, QByteArray> underWay = tree(install.root());
    const int held = ::open(QFile::encodeName(install.path(".vorn-replace-journal")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::UnderWay);
    EXPECT_EQ(tree(install.root()), underWay);

    ::close(held);
    EXPECT_EQ(vorn::files::recoverTreeReplacement(install.root()), Recovery::RolledBack);
}

} // namespace
