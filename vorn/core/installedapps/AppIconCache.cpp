/*
 * Turns an icon into a 32-pixel PNG below the user's cache folder and hands back its path.
 * saveAppIcon checks the icon, renders it, asks appIconCacheFolder for the folder and writes the
 * file there. A failure at any of these steps ends in an empty string.
 */
#include "core/installedapps/AppIconCache.h"

#include "savefile/WholeFileSave.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

namespace vorn::core {

namespace {

// The size of a large shell icon.
constexpr int iconSize = 32;

bool makePrivateFolder(const QString& path)
{
    return QDir().mkpath(path)
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString appIconCacheFolder()
{
    const QString vornCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/vorn");
    const QString folder = vornCache + QStringLiteral("/app-icons");
    // The parent goes first: mkpath on app-icons alone would create it with default permissions
    // instead of owner-only.
    if (!makePrivateFolder(vornCache) || !makePrivateFolder(folder))
        return {};
    return folder;
}

QString saveAppIcon(const QString& exePath, const QIcon& icon)
{
    if (icon.isNull()) {
        qWarning().noquote() << "Failed to retrieve icon from exe:" << exePath;
        return {};
    }
    const QImage image = icon.pixmap(iconSize, iconSize).toImage();
    if (image.isNull()) {
        qWarning() << "Failed to convert HICON to QImage.";
        return {};
    }

    const QString folder = appIconCacheFolder();
    // baseName stops at the first dot, so /opt/tool.v2.exe becomes tool.png.
    const QString path = folder + QLatin1Char('/') + QFileInfo(exePath).baseName() + QStringLiteral(".png");
    QByteArray png;
    QBuffer buffer(&png);
    // Without the folder test, an empty folder would make the path point into the root directory.
    if (folder.isEmpty() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")
        || !vorn::files::saveWholeFile(path, png).saved()) {
        qWarning().noquote() << "Failed to save icon to:" << path;
        return {};
    }
    qDebug().noquote() << "Icon extracted and saved to:" << path;
    return path;
}

} // namespace vorn::core
