/*
 * Turns the configured root and an absolute path into the real file to read, and reads small files
 * whole.
 */
#include "sysinfo/SystemRoot.h"

#include "settings/InstallationSettings.h"

#include <QDir>
#include <QFile>

namespace vorn::sysinfo {

QString systemRoot()
{
    const QString root = vorn::settings::value(QStringLiteral("system_root")).trimmed();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QString pathUnderRoot(const QString& root, const QString& absolutePath)
{
    // cleanPath folds the doubled slashes: "/" with "/proc/meminfo" gives "///proc/meminfo", then
    // "/proc/meminfo".
    return QDir::cleanPath(root + QLatin1Char('/') + absolutePath);
}

QByteArray readTrimmed(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace vorn::sysinfo
