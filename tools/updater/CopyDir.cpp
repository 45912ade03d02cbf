#include "CopyDir.h"

#include "savefile/WholeFileSave.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

bool copyDir(const QString& sourceDir, const QString& targetDir)
{
    if (sourceDir.isEmpty()) {
        qWarning() << "sourceDir is empty, skipping copyDir.";
        return true;
    }
    if (!QFileInfo(sourceDir).isDir()) {
        qWarning() << "Source directory" << sourceDir << "does not exist, skipping copyDir.";
        return true;
    }
    bool copied = true;
    const QDir target(targetDir);
    const QStringList names = QDir(sourceDir).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        const QString sourcePath = sourceDir + QLatin1Char('/') + name;
        const QString targetPath = target.absoluteFilePath(name);
        qDebug() << "sourcePath: " << sourcePath << "targetPath: " << targetPath;
        const QFileInfo source(sourcePath);
        if (source.isSymLink()) {
            qWarning() << "Skipping the link" << sourcePath;
        } else if (source.isFile()) {
            const vorn::files::FileSave save = vorn::files::copyWholeFile(sourcePath, targetPath);
            if (save.saved()) {
                qDebug() << "copy file success!";
            } else {
                qDebug() << "copy file failed!" << save.error;
                copied = false;
            }
        } else if (source.isDir()) {
            QDir().mkdir(targetPath);
            copied = copyDir(sourcePath, targetPath) && copied;
        }
    }
    return copied;
}
