#pragma once
// A small installation in a temporary folder, as a replacement below it
// finds and leaves it: every entry read back with its content.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace vorn::files::test {

void write(const QString& path, const QByteArray& content);
// Every entry below the folder, a folder or a link with an empty content.
QMap<QString, QByteArray> tree(const QString& folder);
// The journal's line that ties a staged file to what was made under its name.
QByteArray madeLine(const QString& path, const QByteArray& staged);

class Installation;

// Every file of a replacement staged beside its target (the added picture,
// the program and the library), and the journal of their steps with what was
// made under each staged name, and then the given lines.
void staged(const Installation& install, const QByteArray& tail = {});
// Staged, then the added file and the program in their places, the old
// program kept by a second link, as on a file system without exchanges.
void partlyPlaced(const Installation& install, const QByteArray& tail = {});
// The tree once every staged file has taken its place.
QMap<QString, QByteArray> replacedTree(QMap<QString, QByteArray> before);

class Installation {
public:
    // The program, a library and a folder of settings.
    Installation();
    QString path(const char* relative) const { return m_folder.filePath(QString::fromLatin1(relative)); }
    void link(const char* from, const char* to) const;
    // Over what stands at the new name, as the replacement renames.
    void rename(const char* from, const char* to) const;
    // The two entries' places swapped, as the replacement exchanges them.
    void exchange(const char* one, const char* other) const;
    void journal(const QByteArray& lines) const;
    QString root() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

} // namespace vorn::files::test
