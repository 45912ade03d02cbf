#include "DownloadedImageCopy.h"

#include "flashsettings/ImageFileName.h"
#include "savefile/FolderInside.h"
#include "savefile/WholeFileSave.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace vornDeviceInfos {

namespace {

// A file left read-only by its writer gets the owner's write permission for a second attempt.
void removeFile(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return;
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    const bool removed = file.remove();
    qDebug() << "File remove attempt, success:" << removed;
    if (!removed)
        qWarning() << "Failed to remove file:" << path << "Error:" << file.errorString();
}

} // namespace

int copyDownloadedImage(const QString& name, const QString& destinationFolder)
{
    if (!vorn::flashsettings::isPlainImageName(name)) {
        qWarning() << "Refusing firmware image name" << name;
        return 1;
    }
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString source = downloads + QLatin1Char('/') + name;
    qDebug() << "copy firmware image" << source;
    if (!QDir(downloads).exists()) {
        qDebug() << "Destination directory does not exist.";
        return 1;
    }
    qDebug() << "file is exist!";
    const QString destination = destinationFolder + name;
    // The flasher's folder, by its canonical path: never a folder elsewhere
    // that a link stands for.
    if (!vorn::files::isFolderInside(destinationFolder, QDir::currentPath())) {
        qWarning() << "Refusing a destination outside the installation:" << destinationFolder;
        return 1;
    }
    // Whole or not at all: the image before stays until the new one is complete.
    const vorn::files::FileSave copy = vorn::files::copyWholeFile(source, destination);
    if (!copy.saved()) {
        qWarning() << "File copy failed:" << copy.error;
        return 1;
    }
    qDebug() << "File copied successfully to:" << destination;
    removeFile(source);
    return 0;
}

} // namespace vornDeviceInfos
