// Drivers: the update check of one driver by its name ("check" when it is
// installed, "nonDriverCheck" when not), and the download of its package,
// saved and unpacked with 7-Zip below "./function/Driver/" where the driver
// install finds its script. A download is aborted when the program quits
// (as every download is).

#include "web/VornWebClient.h"

#include "web/drivers/DriverCheckReply.h"
#include "web/drivers/DriverPackages.h"
#include "web/frame/RequestBody.h"
#include "web/frame/RequestFrame.h"
#include "web/updates/UpdateCheckPeers.h"
#include "web/updates/UpdateNames.h"
#include "web/frame/WebExchange.h"
#include "web/frame/WebTiming.h"

#include "programs/ProcessLauncher.h"
#include "savefile/PlainFileName.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>


namespace {

// Adds neither quotes nor spaces, so callers write their own blanks into the texts.
QDebug log()
{
    return qDebug().noquote().nospace();
}

// One-line JSON for the log; the requests are built from the object itself.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// Chooses the kind of check, then sends, reads and answers through runRequest. Only results -1 and
// 2 are answered in the last step, because for 1 the reading step has already emitted
// hasNewDeviceDriver with the version.
void VornWebClient::driverUpdateRequestThread(QString driverName, QString driverVer)
{
    // These are the two values DriverList gives for a driver without a known version, so its
    // answer can be passed in unchanged.
    const QString ending = driverVer == QLatin1String("Not found") || driverVer.isEmpty()
        ? QStringLiteral("nonDriverCheck")
        : QStringLiteral("check");
    vorn::web::runRequest(
        this, [this, driverName, driverVer, ending] { return requestDriverUpdate(driverName, driverVer, ending); },
        [this, driverName](const QByteArray& bytes) {
            qDebug() << bytes;
            return DriverUpdateCheck_test(driverName, bytes);
        },
        [this, driverName](int result) {
            if (result == -1) {
                qWarning().noquote().nospace() << " <" << driverName << "> driverCheckUpdate failed!";
                emit driverUpdateRequestErr(driverName);
            } else if (result == 2) {
                emit noNewDeviceDriver(driverName);
            }
        });
}

// The ending serves twice: it completes the request path and decides whether a version is sent. A
// failed exchange returns an empty array.
QByteArray VornWebClient::requestDriverUpdate(const QString& driverName, const QString& driverVer,
                                              const QString& ending)
{
    log() << "request driver < driverName: " << driverName << " , driverVer: " << driverVer << "> " << ending
          << " Update Enter|";
    QJsonObject body{{QStringLiteral("cpuName"), updatePeers.processor() + u' ' + updatePeers.memorySize()},
                     {QStringLiteral("driverFlg"), QStringLiteral("NEW")},
                     {QStringLiteral("productModel"), updatePeers.productModel()},
                     {QStringLiteral("versionName"), driverName},
                     {QStringLiteral("windowsVersion"), updatePeers.windowsVersion()}};
    // Only an installed driver has a version to compare, so "nonDriverCheck" goes out without this
    // field.
    if (ending == QLatin1String("check"))
        body.insert(QStringLiteral("driverVersion"), driverVer);
    log() << "request driver < requestJson: " << compact(body);
    const vorn::web::WebReply reply = vorn::web::postJson(QStringLiteral("/app/upgrade/driver/") + ending, body);
    if (!reply.ok) {
        qWarning() << "Error: server error";
        return {};
    }
    return reply.body;
}

// Emits the signal for a new version here, where the version is at hand; the returned number no
// longer carries it.
int VornWebClient::DriverUpdateCheck_test(const QString& driverName, const QByteArray& bytes)
{
    const vorn::web::DriverCheckReading reading = vorn::web::readDriverCheck(driverName, bytes);
    if (reading.result == 1)
        emit hasNewDeviceDriver(driverName, reading.versionCode);
    return reading.result;
}

// The download and the unpacking both run in the pool task, so the success signal means that the
// package is already unpacked. Any result but 0 is reported as a failure.
void VornWebClient::driverUpdatePackagesDownLoadThread(QString driverName, QString driverVersion)
{
    qDebug() << "driverUpdatePackagesDownLoad Enter |";
    vorn::web::runOnPool(
        this, [this, driverName, driverVersion] { return downLoadDriverPackages(driverName, driverVersion); },
        [this, driverName](int result) {
            if (result == 0) {
                log() << " <" << driverName << ">" << "driverUpdatePackagesDownLoad successful!";
                emit driverPkgDownloadSuccessed(driverName);
            } else {
                qWarning().noquote().nospace() << " <" << driverName << ">" << "driverUpdatePackagesDownLoad failed!";
                emit driverPkgDownloadFailed(driverName);
            }
            qDebug() << "driverUpdatePackagesDownLoad Leave |";
        });
}

// Runs the exchange, saves the package and unpacks it, and returns 0 only if all three succeed.
// The version parameter is unnamed and not sent; the request names the driver and the machine
// alone.
int VornWebClient::downLoadDriverPackages(const QString& driverName, const QString&)
{
    qDebug() << "downLoadDriverPackages Enter|";
    const QJsonObject body{{QStringLiteral("cpuName"), updatePeers.processor() + u' ' + updatePeers.memorySize()},
                           {QStringLiteral("productModel"), updatePeers.productModel()},
                           {QStringLiteral("versionName"), driverName},
                           {QStringLiteral("windowsVersion"), updatePeers.windowsVersion()}};
    log() << "request download driver < requestJson: " << compact(body);

    vorn::web::WebRequest request;
    request.path = QStringLiteral("/app/upgrade/driver/nonDriverDownload");
    request.body = vorn::web::jsonBody(body);
    QString packageFileName;
    bool refused = false;
    vorn::web::DownloadFile file;
    file.limitBytes = vorn::web::timing::packageLimitBytes;
    // The file name is known only from the reply's header, so the target path is worked out in
    // this callback. It writes to packageFileName and refused by reference, and both are read
    // after the exchange. An empty path stands for a refused name.
    file.path = [&](const QByteArray& disposition) {
        qDebug() << disposition;
        packageFileName = vorn::web::fileNameFromContentDisposition(disposition);
        // Only a plain name may become a file and a folder to empty below the drivers' folder.
        refused = !vorn::files::isPlainFileName(packageFileName);
        return refused ? QString() : QString::fromLatin1(vorn::web::driverFolder) + packageFileName;
    };
    vorn::web::DownloadWatch watch;
    watch.file = &file;
    watch.receiver = this;
    watch.progress = [this, driverName](qint64 received, qint64 total) {
        const std::optional<int> percent = vorn::web::evenDownloadPercent(received, total);
        // Odd percents and downloads of unknown size give no value, so nothing is emitted for
        // them.
        if (!percent)
            return;
        emit driverProcessPercent(driverName, *percent);
        log() << "Driver download: driverName: " << driverName << "percent: " << *percent;
    };
    watch.quitLine = "Driver download: abort download";
    const vorn::web::WebReply reply = vorn::web::exchange(request, watch);

    // A refused name or a failed save can also leave the reply not ok. Both are left out here, so
    // that they are logged below as a save failure and not as a reply error.
    if (!reply.ok && !refused && !file.save.failed()) {
        qWarning() << "downLoadDriverPackages reply error";
        qWarning().noquote() << "downLoadDriverPackages reply error: " + reply.errorText;
        return -1;
    }
    int result = -1;
    // A refused name skips savePackageFile altogether, and unpacking starts only once the file has
    // been saved.
    if (refused || !savePackageFile(file.save))
        qWarning() << "save driver bin file failed!";
    else
        result = decompressDriverPackage(packageFileName) ? 0 : -1;
    qDebug() << "downLoadDriverPackages Leave|";
    return result;
}

// Checks the name, the archive and the folder, empties the folder, then unpacks. The name comes
// first because both the archive path and the folder to be emptied are built from it.
bool VornWebClient::decompressDriverPackage(const QString& packageFileName)
{
    log() << "Start decompress " << packageFileName;
    if (!vorn::files::isPlainFileName(packageFileName)) {
        qWarning().noquote() << "Driver package refused, not a plain file name:" << packageFileName;
        return false;
    }
    // Relative to "./7z", where 7-Zip runs, while the package folder is relative to the program's
    // own working folder. For "Abc.zip" they are "../function/Driver/Abc.zip" and
    // "./function/Driver/Abc", side by side in one folder.
    const QString archive = QStringLiteral("../function/Driver/") + packageFileName;
    // Nothing is cleaned for an archive that may not be unpacked, and nothing
    // outside the package's own folder.
    const QString packageFolder = vorn::web::driverPackageFolder(packageFileName);
    // The order matters: evaluation stops at the first failure, so files are removed only after
    // both checks have passed.
    if (!vorn::web::driverArchiveStaysInside(archive) || !vorn::web::isOwnDriverPackageFolder(packageFolder)
        || !removeFolderFiles(packageFolder)) {
        qDebug() << "decompress timeout!";
        return false;
    }
    // The output goes to the drivers' folder itself, so any subfolder has to come from the
    // archive's entries. With -aoa 7-Zip overwrites existing files without asking, as nobody could
    // answer a prompt here.
    const vorn::programs::LaunchResult unpack = vorn::programs::launcher().run(
        {QStringLiteral("./7z/7z.exe"),
         {QStringLiteral("x"), archive, QStringLiteral("-o../function/Driver/"), QStringLiteral("-aoa")},
         QStringLiteral("./7z"),
         {}},
        vorn::timing::scaled(vorn::web::timing::sevenZipWaitMs));
    if (!unpack.started || !unpack.finished) {
        qDebug() << "decompress timeout!";
        return false;
    }
    // Only exit code 0 counts as success, so 7-Zip's code 1, a warning, fails the package too.
    if (unpack.crashed || unpack.exitCode != 0) {
        qWarning().noquote().nospace() << packageFileName << " decompress failed with error code" << unpack.exitCode;
        return false;
    }
    log() << packageFileName << " decompress succeeded.";
    return true;
}

// Removes the files of a whole tree by calling itself for subfolders, but leaves the folders
// standing. A missing folder is a success, as there is nothing to remove. The first file that
// cannot be removed ends the run with false, and those removed before it stay gone.
bool VornWebClient::removeFolderFiles(const QString& folderPath)
{
    log() << "start remove file first: " << folderPath;
    const QDir folder(folderPath);
    if (!folder.exists()) {
        qDebug() << "Directory does not exist!";
        return true;
    }
    // Hidden and system files have to be asked for, or they would be left behind. Without
    // NoDotAndDotDot the recursion would enter the folder itself and its parent. The list is
    // complete before the first removal, so deleting does not disturb the loop.
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // A link is removed itself, never followed: what it leads to is not ours.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeFolderFiles(entry.filePath()))
                return false;
        } else if (!QFile::remove(entry.filePath())) {
            log() << "Failed to remove file:" << entry.absoluteFilePath();
            return false;
        }
    }
    return true;
}
