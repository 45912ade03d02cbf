#include "CopyDir.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool replaceFile(const QString& sourcePath, const QString& targetPath)
{
    if (QFileInfo::exists(targetPath) && !QFile::remove(targetPath))
        return false;
    return QFile::copy(sourcePath, targetPath);
}

} // namespace

void copyDir(const QString& sourceDir, const QString& targetDir)
{
    if (sourceDir.isEmpty()) {
        qWarning() << "sourceDir is empty, skipping copyDir.";
        return;
    }
    if (!QFileInfo(sourceDir).isDir()) {
        qWarning() << "Source directory" << sourceDir << "does not exist, skipping copyDir.";
        return;
    }
    const QDir target(targetDir);
    const QStringList names = QDir(sourceDir).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        const QString sourcePath = sourceDir + QLatin1Char('/') + name;
        const QString targetPath = target.absoluteFilePath(name);
        qDebug() << "sourcePath: " << sourcePath << "targetPath: " << targetPath;
        const QFileInfo source(sourcePath);
        if (source.isDir() && source.isSymLink()) {
            qWarning() << "Skipping the link to a folder" << sourcePath;
        } else if (source.isFile()) {
            qDebug() << (replaceFile(sourcePath, targetPath) ? "copy file success!" : "copy file failed!");
        } else if (source.isDir()) {
            QDir().mkdir(targetPath);
            copyDir(sourcePath, targetPath);
        }
    }
}
