/*
 * Runs preparePipeDirectory() on real folders and reads their modes back from disk. A missing
 * folder is created and accepted again on the next call; one that others could write, a link, a
 * plain file or another user's folder is refused with an error text.
 */
#include "pipe/PipeDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorn::pipe;

namespace {

// Uses lstat(), so a link is described itself and not its target. The mask drops the file type and
// keeps the permission and special bits.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

class PipeDirectoryTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString path(const char* name) const { return temp.filePath(QString::fromLatin1(name)); }
};

TEST_F(PipeDirectoryTest, CreatesAMissingFolderWritableByItsOwnerOnly)
{
    // The parent "run" is missing too, so both levels have to be created.
    const QString dir = path("run/vorn");
    QString error;
    ASSERT_TRUE(preparePipeDirectory(dir, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(modeOf(dir) & 0022, 0u);
    // A second start finds it as it left it.
    EXPECT_TRUE(preparePipeDirectory(dir, &error)) << error.toStdString();
}

TEST_F(PipeDirectoryTest, RefusesFoldersOthersCouldWriteOrThatAreNotFolders)
{
    // The modes are set by chmod() because the umask limits what mkpath() creates: with 022 a new
    // folder gets 0755.
    QDir().mkpath(path("open"));
    ::chmod(QFile::encodeName(path("open")).constData(), 0777);
    QDir().mkpath(path("group"));
    ::chmod(QFile::encodeName(path("group")).constData(), 0775);
    QDir().mkpath(path("real"));
    QFile::link(path("real"), path("link"));
    QFile file(path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    for (const char* name : {"open", "group", "link", "file"}) {
        QString error;
        EXPECT_FALSE(preparePipeDirectory(path(name), &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    // Refusing never changes the folder.
    EXPECT_EQ(modeOf(path("open")), 0777u);
}

TEST_F(PipeDirectoryTest, RefusesAFolderOfAnotherUser)
{
    // Only root may give a folder away, so other users skip this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand a folder to another user";
    QDir().mkpath(path("foreign"));
    ASSERT_EQ(::chown(QFile::encodeName(path("foreign")).constData(), 65534, 65534), 0);
    QString error;
    EXPECT_FALSE(preparePipeDirectory(path("foreign"), &error));
    EXPECT_NE(error.indexOf("another user"), -1) << error.toStdString();
}
