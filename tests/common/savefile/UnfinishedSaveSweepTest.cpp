// What a killed writer left beside its target goes at the next start; what a
// living writer holds, a link and a file of another name stay, and no link
// is followed.
#include "savefile/UnfinishedSaveSweep.h"
#include "savefile/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A process that begins a save of the target and is killed half way.
void killedHalfWay(const QString& target)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        vorn::files::WholeFileWriter file(target);
        if (file.open().saved() && file.write(QByteArray(64 * 1024, 'p')))
            ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save did not begin";
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(UnfinishedSaveSweep, RemovesWhatKilledWritersLeftAndNothingElse)
{
    QTemporaryDir installation;
    QTemporaryDir outside;
    write(installation.filePath(QStringLiteral("package.7z")), "the package before");
    write(installation.filePath(QStringLiteral("function/Image/a.png")), "a picture");
    ASSERT_NO_FATAL_FAILURE(killedHalfWay(installation.filePath(QStringLiteral("package.7z"))));
    ASSERT_NO_FATAL_FAILURE(killedHalfWay(installation.filePath(QStringLiteral("function/Image/a.png"))));
    // Left in a folder outside, which a link of the installation leads to.
    ASSERT_NO_FATAL_FAILURE(killedHalfWay(outside.filePath(QStringLiteral("elsewhere.7z"))));
    const QStringList outsideBefore = entries(outside.path());
    ASSERT_EQ(outsideBefore.size(), 1);
    ASSERT_TRUE(QFile::link(outside.path(), installation.filePath(QStringLiteral("function/linked"))));
    // A link of the pattern's name, to a file of it outside.
    ASSERT_TRUE(QFile::link(outside.filePath(outsideBefore.first()),
                            installation.filePath(QStringLiteral(".vorn-save-link"))));
    write(installation.filePath(QStringLiteral(".vorn-save-Notes")), "not of the pattern");
    write(installation.filePath(QStringLiteral("notes.vorn-save-1")), "not of the pattern");
    vorn::files::WholeFileWriter living(installation.filePath(QStringLiteral("settings.json")));
    ASSERT_TRUE(living.open().saved());
    ASSERT_TRUE(living.write("being written"));
    const QStringList withLiving = entries(installation.path());
    ASSERT_EQ(entries(installation.filePath(QStringLiteral("function/Image"))).size(), 2);

    EXPECT_EQ(vorn::files::removeUnfinishedSaves(installation.path()), 2);

    const QStringList after = entries(installation.path());
    EXPECT_EQ(after.size(), withLiving.size() - 1) << after.join(u' ').toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral(".vorn-save-link")));
    EXPECT_TRUE(after.contains(QStringLiteral(".vorn-save-Notes")));
    EXPECT_TRUE(after.contains(QStringLiteral("notes.vorn-save-1")));
    EXPECT_EQ(entries(installation.filePath(QStringLiteral("function/Image"))), QStringList{QStringLiteral("a.png")});
    EXPECT_EQ(read(installation.filePath(QStringLiteral("package.7z"))), "the package before");
    EXPECT_EQ(read(installation.filePath(QStringLiteral("function/Image/a.png"))), "a picture");
    EXPECT_EQ(entries(outside.path()), outsideBefore);

    EXPECT_TRUE(living.commit().saved());
    EXPECT_EQ(read(installation.filePath(QStringLiteral("settings.json"))), "being written");
}

} // namespace
