#include "core/zuno/McuFirmwarePath.h"

#include "savefile/PlainFileName.h"

#include <QDir>
#include <QRegularExpression>

namespace vorn::core {

QString mcuFirmwarePath(const QString& applicationFolder, const QString& downloadedFileName)
{
    // Either separator: the name was made on another system.
    const QString name = downloadedFileName.split(QRegularExpression(QStringLiteral("[/\\\\]"))).last();
    if (!vorn::files::isPlainFileName(name))
        return {};
    return QDir::cleanPath(applicationFolder + QStringLiteral("/function/MCU")) + QLatin1Char('/') + name;
}

} // namespace vorn::core
