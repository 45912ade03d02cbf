/*
 * Builds a small tree on disk, puts it by hand into the states a replacement passes through, and
 * reads it back for comparison. The installation starts with three old files; staging adds the new
 * ones under hidden names and then the journal, and the partly placed state goes on from there
 * with a link and renames. The staged files must exist before the journal is composed, because its
 * lines record their device and inode numbers. Trees are compared as maps from relative path to
 * content, so a leftover hidden file shows up as an extra key.
 */
#include "TreeFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>

#include <gtest/gtest.h>

namespace vorn::files::test {

void write(const QString& path, const QByteArray& content)
{
    // Missing parent folders are made first, which is how function/Image comes to exist when a
    // picture is staged in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    // Hidden entries are needed to see staged files, kept files and the journal. Links to folders
    // are not followed, so what lies behind one is not listed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // The link test comes before the open, which would follow the link and read its target. A
        // file that cannot be read also gets an empty content.
        entries.insert(QDir(folder).relativeFilePath(path),
                       it.fileInfo().isDir() || it.fileInfo().isSymLink() || !file.open(QIODevice::ReadOnly)
                           ? QByteArray()
                           : file.readAll());
    }
    return entries;
}

QByteArray madeLine(const QString& path, const QByteArray& staged)
{
    // A rename keeps the inode, so the line still identifies the file after it has moved from its
    // staged name to its target.
    struct stat entry {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &entry), 0) << path.toStdString();
    return "made " + staged + ' ' + QByteArray::number(quint64(entry.st_dev)) + ' '
        + QByteArray::number(quint64(entry.st_ino)) + '\n';
}

void staged(const Installation& install, const QByteArray& tail)
{
    write(install.path("function/Image/.vorn-save-s1"), "new picture");
    write(install.path(".vorn-save-s2"), "new program");
    write(install.path(".vorn-save-s3"), "new library");
    // A file line holds the target, the staged name and the kept name, the last two relative to
    // the target's folder; "-" stands where no old file is kept, as for the added picture.
    install.journal("folder function/Image\n"
                    "file function/Image/new.png .vorn-save-s1 -\n"
                    "file Vorn .vorn-save-s2 .vorn-kept-k2\n"
                    "file lib.so .vorn-save-s3 .vorn-kept-k3\n"
                    + madeLine(install.path("function/Image/.vorn-save-s1"), ".vorn-save-s1")
                    + madeLine(install.path(".vorn-save-s2"), ".vorn-save-s2")
                    + madeLine(install.path(".vorn-save-s3"), ".vorn-save-s3") + tail);
}

void partlyPlaced(const Installation& install, const QByteArray& tail)
{
    staged(install, tail);
    install.rename("function/Image/.vorn-save-s1", "function/Image/new.png");
    // The link comes before the rename, which would otherwise take away the old program's last
    // name. The library is left staged, so a test can choose how it goes on.
    install.link("Vorn", ".vorn-kept-k2");
    install.rename(".vorn-save-s2", "Vorn");
}

QMap<QString, QByteArray> replacedTree(QMap<QString, QByteArray> before)
{
    before.insert(QStringLiteral("function/Image"), {});
    before.insert(QStringLiteral("function/Image/new.png"), "new picture");
    before.insert(QStringLiteral("Vorn"), "new program");
    before.insert(QStringLiteral("lib.so"), "new library");
    return before;
}

Installation::Installation()
{
    write(path("Vorn"), "old program");
    write(path("lib.so"), "old library");
    write(path("function/keep.txt"), "kept");
}

void Installation::link(const char* from, const char* to) const
{
    ASSERT_EQ(::link(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()), 0);
}

void Installation::rename(const char* from, const char* to) const
{
    ASSERT_EQ(::rename(QFile::encodeName(path(from)).constData(), QFile::encodeName(path(to)).constData()), 0);
}

void Installation::exchange(const char* one, const char* other) const
{
    // Both names must exist, and the file system must support exchanges, or the assertion fails.
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(path(one)).constData(), AT_FDCWD,
                          QFile::encodeName(path(other)).constData(), RENAME_EXCHANGE),
              0);
}

void Installation::journal(const QByteArray& lines) const
{
    write(m_folder.filePath(QStringLiteral(".vorn-replace-journal")), lines);
}

} // namespace vorn::files::test
