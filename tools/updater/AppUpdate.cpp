#include "AppUpdate.h"

#include "CopyDir.h"
#include "UpdaterTiming.h"

#include "programs/ProcessLauncher.h"
#include "savefile/PlainFileName.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

const QString pathFile = QStringLiteral("./path.txt");
const QString sevenZip = QStringLiteral("./7z/7z.exe");
// The tool's own extraction folder. Hidden, it can be no entry of the
// installation: a package name (a plain name) never names it, and the copy
// takes no hidden entry of a package over.
const QString unpackFolderName = QStringLiteral(".unpackedUpdate");

QString local(const QString& name)
{
    return QStringLiteral("./") + name;
}

// A link in the extraction folder's place is removed itself, never what it points to.
bool removeEntry(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

AppUpdate::~AppUpdate() = default;

void AppUpdate::readFileName()
{
    if (!QFile::exists(pathFile)) {
        qWarning() << "path.txt does not exist, skipping readFileName.";
        return;
    }
    QFile file(pathFile);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        qWarning() << "Failed to open path.txt for reading.";
    } else {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        fileName = QString::fromUtf8(line);
        qDebug() << fileName;
        file.resize(0);
        file.close();
    }
    QFile::remove(pathFile);
    // The name decides what is unpacked, copied and removed below the
    // installation folder; anything but a plain file name there is refused.
    if (!fileName.isEmpty() && !vorn::files::isPlainFileName(fileName)) {
        qWarning() << "path.txt does not name a package in the installation folder, skipping the update:"
                   << fileName;
        fileName.clear();
    }
}

bool AppUpdate::extract()
{
    const QString folder = local(tempFileName);
    // What an earlier run of the tool left would be merged into this one's copy.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        qWarning() << "Removing the extraction folder of an earlier run:" << tempFileName;
        if (!removeEntry(folder)) {
            qWarning() << "Failed to remove directory:" << tempFileName;
            return false;
        }
    }
    // The input is closed, so 7-Zip never waits for an answer.
    const vorn::programs::LaunchRequest request{
        sevenZip, {QStringLiteral("x"), local(fileName), QStringLiteral("-o") + tempFileName}, {}, {}};
    const vorn::programs::LaunchResult result
        = vorn::programs::launcher().run(request, vorn::timing::scaled(vorn::updater::timing::extractLimitMs));
    if (!result.started) {
        qWarning() << "7z could not be started:" << result.errorText;
    } else if (!result.finished) {
        qWarning() << "7z decompress did not finish in time and was stopped.";
    } else if (result.crashed) {
        qWarning() << "7z decompress crashed.";
    } else if (result.exitCode != 0) {
        qWarning() << "7z decompress failed with error code" << result.exitCode;
    } else {
        qDebug() << "7z decompress succeeded.";
        return true;
    }
    return false;
}

bool AppUpdate::decompressUpdate()
{
    if (fileName.isEmpty()) {
        qWarning() << "fileName is empty, skipping decompression.";
        return true;
    }
    if (!QFile::exists(local(fileName))) {
        qWarning() << "The file" << fileName << "does not exist, skipping decompression.";
        return true;
    }
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        qWarning() << "fileName does not contain a dot, skipping decompression.";
        return true;
    }
    // Not the stem: a folder of that name may be part of the installation.
    tempFileName = unpackFolderName;
    // A partial extraction must not land over the installation.
    if (!extract()) {
        qWarning() << "The package was not unpacked completely, the installation is left unchanged.";
        return false;
    }
    const QString folder = local(tempFileName);
    if (!QFileInfo(folder).isDir()) {
        qWarning() << "Decompressed directory" << folder << "does not exist, skipping copyDir.";
        return true;
    }
    if (!copyDir(folder, QStringLiteral("."))) {
        qWarning() << "The package was not copied; the installation is as it was.";
        return false;
    }
    return true;
}

void AppUpdate::deleteUpdateFile()
{
    if (tempFileName.isEmpty()) {
        qWarning() << "tempFileName is empty, skipping deleteUpdateFile.";
        return;
    }
    const QString folder = local(tempFileName);
    if (!QFileInfo(folder).isDir()) {
        qWarning() << "Directory" << tempFileName << "does not exist, skipping deletion.";
        return;
    }
    if (removeEntry(folder))
        qDebug() << "Directory" << tempFileName << "removed successfully.";
    else
        qWarning() << "Failed to remove directory:" << tempFileName;
}
