#pragma once
// A temporary installation folder that is the working directory for the
// lifetime of the object, as the programs expect their own folder to be.

#include <QString>
#include <QTemporaryDir>

namespace vorn::test {

class TempInstallation {
public:
    TempInstallation();
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    QString path() const;
    // Absolute path of a file or folder below the installation folder.
    QString filePath(const QString& relative) const;
    // Writes a file below the folder, creating its parent folders.
    void writeFile(const QString& relative, const QByteArray& content) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace vorn::test
