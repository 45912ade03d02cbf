/*
 * Makes a fresh temporary folder the current directory and restores the earlier one at the end.
 * The current directory belongs to the whole process, so objects whose lifetimes overlap must be
 * destroyed in reverse order of creation.
 */
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::test {

TempInstallation::TempInstallation()
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

TempInstallation::~TempInstallation()
{
    // This runs before m_dir is destroyed, so the process has left the folder by the time it is
    // removed.
    QDir::setCurrent(m_previous);
}

QString TempInstallation::path() const
{
    return m_dir.path();
}

QString TempInstallation::filePath(const QString& relative) const
{
    return m_dir.filePath(relative);
}

void TempInstallation::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray TempInstallation::readFile(const QString& relative) const
{
    QFile file(filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vorn::test
