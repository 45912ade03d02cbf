#include "core/zuno/McuFirmwarePath.h"

#include <QDir>
#include <QRegularExpression>

namespace vorn::core {

QString mcuFirmwarePath(const QString& applicationFolder, const QString& downloadedFileName)
{
    // Either separator: the name was made on another system.
    const QString name = downloadedFileName.split(QRegularExpression(QStringLiteral("[/\\\\]"))).last();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QString folder = QDir::cleanPath(applicationFolder + QStringLiteral("/function/MCU"));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    if (!path.startsWith(folder + QLatin1Char('/')))
        return {};
    return path;
}

} // namespace vorn::core
