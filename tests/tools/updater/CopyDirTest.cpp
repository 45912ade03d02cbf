// The copy over the installation: files replace their targets, folders
// merge, hidden entries and links to folders stay behind.
#include "CopyDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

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
    write(source.filePath(QStringLiteral("function/.settings")), "hidden");
    write(source.filePath(QStringLiteral(".hiddenFolder/file")), "hidden");
    write(outside.filePath(QStringLiteral("secret")), "outside the package");
    ASSERT_TRUE(QFile::link(outside.path(), source.filePath(QStringLiteral("function/elsewhere"))));
    write(target.filePath(QStringLiteral("Vorn")), "old program");
    write(target.filePath(QStringLiteral("function/Image/b.png")), "kept");

    copyDir(source.path(), target.path());

    EXPECT_EQ(read(target.filePath(QStringLiteral("Vorn"))), "new program");
    EXPECT_EQ(read(target.filePath(QStringLiteral("function/Image/a.png"))), "new picture");
    EXPECT_EQ(read(target.filePath(QStringLiteral("function/Image/b.png"))), "kept");
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("function/.settings"))));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral(".hiddenFolder"))));
    EXPECT_FALSE(QFileInfo::exists(target.filePath(QStringLiteral("function/elsewhere"))));
}

TEST(CopyDir, AMissingOrEmptySourceCopiesNothing)
{
    QTemporaryDir target;
    copyDir(QString(), target.path());
    copyDir(target.filePath(QStringLiteral("missing")), target.path());
    EXPECT_TRUE(QDir(target.path()).isEmpty());
}

} // namespace
