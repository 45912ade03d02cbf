// The package downloads of the four update kinds: the package named by the
// kind's kept version name, its size and progress for the pages, its file
// name from the Content-Disposition header, and the file in the kind's folder.
// Results: 0 saved, 1 (the operation's -1) anything else.

#include "web/VornWebClient.h"

#include "web/updates/KeptUpdateNames.h"
#include "web/updates/PackageNames.h"
#include "web/updates/PackageSize.h"
#include "web/frame/RequestFrame.h"
#include "web/updates/UpdateNames.h"
#include "web/frame/WebTiming.h"

#include "savefile/StreamedFileSave.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QUrl>

#include <cmath>

using vorn::web::UpdateKind;

namespace {

// One row per update kind: its log texts, target folder, byte bound and signals. The signals are
// member pointers, so a single download routine serves all four kinds and emits through
// this->*pointer.
struct DownloadKind {
    const char* startSlot;
    const char* operation;
    const char* saveFailure;
    const char* success;
    const char* failure;
    const char* abort;
    const char* folder;
    qint64 limitBytes;
    void (VornWebClient::*size)(QString);
    void (VornWebClient::*progress)(QString, double, int);
    void (VornWebClient::*result)(int);
};

// The row is picked by the enum's numeric value, so the rows must stand in the order of
// UpdateKind, and a new kind needs its row at the matching place. The table is static, so the
// returned reference stays valid after the call.
const DownloadKind& downloadKind(UpdateKind kind)
{
    using vorn::web::timing::firmwareLimitBytes;
    using vorn::web::timing::packageLimitBytes;
    // The folders are relative to the current directory: the application and the BIOS share "./",
    // while the EC and the MCU each have one of their own. Only the application's row takes
    // packageLimitBytes; the other three share firmwareLimitBytes.
    static const DownloadKind kinds[]{
        {"appUpdatePackagesDownLoad", "downLoadAppPackages", "save app bin file failed!",
         "appUpdatePackagesDownLoad successful!", "appUpdatePackagesDownLoad failed!",
         "abroadDownLoadAppPackages Enter!", "./", packageLimitBytes, &VornWebClient::showAppFileSize,
         &VornWebClient::showAppProgress, &VornWebClient::appDownLoadResult},
        {"biosUpdatePackagesDownLoad", "downLoadBiosPackages", "save bios bin file failed!",
         "biosUpdatePackagesDownLoad successful!", "biosUpdatePackagesDownLoad failed!",
         "abrodDownLoadBiosPackages Enter!", "./", firmwareLimitBytes, &VornWebClient::showBiosFileSize,
         &VornWebClient::showBiosProgress, &VornWebClient::biosDownLoadResult},
        {"ecUpdatePackagesDownLoad", "downLoadEcPackages", "save ec bin file failed!", "ecDownLoadPackages sucessful!",
         "ecDownLoadPackages failed!", "abrodDownLoadEcPackages Enter!", "./function/EC/", firmwareLimitBytes,
         &VornWebClient::showEcFileSize, &VornWebClient::showEcProgress, &VornWebClient::ecDownLoadResult},
        {"mcuUpdatePackagesDownLoad", "downLoadMcuPackages", "save mcu bin file failed!",
         "mcuLoadBiosPackages sucessful!", "mcuLoadBiosPackages failed!", "abrodDownLoadMcuPackages Enter!",
         "./function/MCU/", firmwareLimitBytes, &VornWebClient::showMcuFileSize, &VornWebClient::showMcuProgress,
         &VornWebClient::mcuDownLoadResult},
    };
    return kinds[static_cast<int>(kind)];
}

} // namespace

void VornWebClient::appUpdatePackagesDownLoad()
{
    startDownload(UpdateKind::App);
}

void VornWebClient::biosUpdatePackagesDownLoad()
{
    startDownload(UpdateKind::Bios);
}

void VornWebClient::ecUpdatePackagesDownLoad()
{
    startDownload(UpdateKind::Ec);
}

void VornWebClient::mcuUpdatePackagesDownLoad()
{
    startDownload(UpdateKind::Mcu);
}

// Runs the whole download in the calling thread and hands back 0 or -1. Size and progress signals
// still go out, but not the result signal, which comes from handleDownloadResult by way of
// startDownload.
int VornWebClient::downLoadBiosPackages()
{
    return downloadPackage(UpdateKind::Bios);
}

void VornWebClient::abrodDownLoadAppPackages()
{
    abortDownload(UpdateKind::App);
}

void VornWebClient::abrodDownLoadBiosPackages()
{
    abortDownload(UpdateKind::Bios);
}

void VornWebClient::abrodDownLoadEcPackages()
{
    abortDownload(UpdateKind::Ec);
}

void VornWebClient::abrodDownLoadMcuPackages()
{
    abortDownload(UpdateKind::Mcu);
}

// The text is copied under the lock because downloadPackage replaces it from whichever thread runs
// the download.
QString VornWebClient::getBiosFileSize()
{
    const QMutexLocker lock(&dataMutex);
    return state(UpdateKind::Bios).sizeText;
}

QString VornWebClient::getMcuFileSize()
{
    const QMutexLocker lock(&dataMutex);
    return state(UpdateKind::Mcu).sizeText;
}

// The first lambda does the transfer, the second gets its return value and tells the pages. Both
// hold the kind by value, since they may run after this call has returned.
void VornWebClient::startDownload(UpdateKind kind)
{
    const char* slot = downloadKind(kind).startSlot;
    qDebug().noquote() << slot << "Enter |";
    vorn::web::runOnPool(
        this, [this, kind] { return downloadPackage(kind); },
        [this, kind](int result) { handleDownloadResult(kind, result); });
    qDebug().noquote() << slot << "Leave |";
}

// exchange() fills file.save through the path callback, and savePackageFile() then puts the file
// in its place. The result starts at -1 and becomes 0 only when that last step succeeds, so every
// other way out counts as a failure.
int VornWebClient::downloadPackage(UpdateKind kind)
{
    const DownloadKind& names = downloadKind(kind);
    qDebug().noquote() << names.operation + QStringLiteral(" Enter|");
    {
        // Started before the request is sent, so the average rate in downloadProgress also counts
        // the wait for the reply.
        const QMutexLocker lock(&dataMutex);
        state(kind).progressClock.start();
    }
    // The kept name is a plain name (the check refuses others): one segment.
    const QString path = QStringLiteral("/app/upgrade/") + vorn::web::kindWord(kind) + QStringLiteral("/upgrade/")
        + QString::fromLatin1(QUrl::toPercentEncoding(vorn::web::versionName(kind)));
    // The name is taken from the headers as the body begins, and kept only
    // once the package has come whole or its file has failed.
    QString named;
    bool refused = false;
    vorn::web::DownloadFile file;
    file.limitBytes = names.limitBytes;
    // Gets the Content-Disposition value and gives the path to write to, or an empty string to
    // write nothing. It captures named and refused by reference, so it must not be called once
    // this method has returned.
    file.path = [&](const QByteArray& disposition) {
        qDebug() << disposition;
        named = vorn::web::fileNameFromContentDisposition(disposition);
        if (!named.isEmpty() && !vorn::web::isPackageFileName(kind, named)) {
            // Not written anywhere: the name would reach outside the folder,
            // stand for it or for a program or setting in it, hide, pose as
            // an option or a wildcard.
            qWarning() << "Package file name refused, not a package of its kind:" << named;
            refused = true;
            return QString();
        }
        // A header without a usable name is no error: the name from packageFileName(kind) stands
        // in. An accepted name x.bin for the EC gives "./function/EC/x.bin".
        return QString::fromLatin1(names.folder) + (named.isEmpty() ? vorn::web::packageFileName(kind) : named);
    };
    vorn::web::DownloadWatch watch;
    watch.file = &file;
    // The same object that abortDownload calls abort() on, which is how a cancel from outside
    // reaches this transfer.
    watch.running = &state(kind).running;
    watch.receiver = this;
    watch.progress = [this, kind](qint64 received, qint64 total) { downloadProgress(kind, received, total); };
    const vorn::web::WebReply reply = vorn::web::exchange(vorn::web::getRequest(path), watch);

    int result = -1;
    // A refused name has been logged already and keeps -1. A bad reply with an intact file is a
    // transfer error, and nothing is saved. A bad reply whose file has failed goes on to the next
    // branch, so that the commit can report the file's own error.
    if (!refused && !reply.ok && !file.save.failed()) {
        qWarning().noquote() << names.operation + QStringLiteral(" reply error");
    } else if (!refused) {
        if (reply.ok && reply.contentLength) {
            const QString kilobytes = vorn::web::kilobyteText(*reply.contentLength);
            const QString sizeText = vorn::web::packageSizeText(*reply.contentLength);
            if (kind == UpdateKind::Ec)
                qDebug() << "Content-Length in KB:" << kilobytes + QStringLiteral("KB");
            {
                // Stored before the signal, so that a slot asking for the size gets the new text,
                // and the lock is released first, so that such a slot does not find it held.
                const QMutexLocker lock(&dataMutex);
                state(kind).sizeText = sizeText;
            }
            emit(this->*names.size)(sizeText);
        }
        if (reply.ok)
            vorn::timing::sleep(vorn::web::timing::downloadSettleSleepMs);
        // Without a name in the header the kept one stays as it is; it is the one the path was
        // built from.
        if (!named.isEmpty())
            vorn::web::setPackageFileName(kind, named);
        if (savePackageFile(file.save))
            result = 0;
        else
            qWarning() << names.saveFailure;
    }
    qDebug().noquote() << names.operation + QStringLiteral(" Leave|");
    return result;
}

// Works from the average since the start. With 2,000,000 of 8,000,000 bytes after 4000 ms the
// percent is 25, the rate 500,000 bytes a second and the remaining time 12 seconds, sent as
// "25.00%", 0.25 and 12.
void VornWebClient::downloadProgress(UpdateKind kind, qint64 received, qint64 total)
{
    // An unknown or zero total gives no percent, and dividing by it must be avoided.
    if (total <= 0)
        return;
    const double percent = static_cast<double>(received) / static_cast<double>(total) * 100.0;
    qint64 elapsedMs = 0;
    {
        const QMutexLocker lock(&dataMutex);
        elapsedMs = state(kind).progressClock.elapsed();
    }
    // Whole bytes per second, cut down: 3 bytes in 4000 ms give 0. A rate of 0, like an elapsed
    // time of 0, makes the remaining time 0 instead of a division by zero.
    const qint64 rate = elapsedMs > 0 ? received * 1000 / elapsedMs : 0;
    const int remaining = rate > 0 ? static_cast<int>(std::lround(static_cast<double>(total - received) / rate)) : 0;
    emit(this->*downloadKind(kind).progress)(QString::number(percent, 'f', 2) + u'%', percent / 100.0, remaining);
}

// The pages hear one failure number for a refused name, a bad reply and a failed write alike; only
// the log tells them apart.
void VornWebClient::handleDownloadResult(UpdateKind kind, int result)
{
    const DownloadKind& names = downloadKind(kind);
    if (result == 0) {
        qDebug() << names.success;
        emit(this->*names.result)(0);
    } else {
        qWarning() << names.failure;
        emit(this->*names.result)(1);
    }
}

// Emits nothing itself: the outcome still arrives through the return value of downloadPackage.
void VornWebClient::abortDownload(UpdateKind kind)
{
    qDebug() << downloadKind(kind).abort;
    state(kind).running.abort();
}

// Also called when writing has already failed during the transfer; the commit's outcome then
// decides which message is logged. Whatever is neither NotCreated nor NotWritten counts as saved.
bool VornWebClient::savePackageFile(vorn::files::StreamedFileSave& file)
{
    // Whole or not at all: a failed write leaves what stood under the name,
    // never a truncated package for the updaters.
    const vorn::files::FileSave save = file.commit();
    if (save.outcome == vorn::files::FileSave::NotCreated) {
        qWarning().noquote() << "Error: Failed to open the file. " << save.error;
        return false;
    }
    if (save.outcome == vorn::files::FileSave::NotWritten) {
        qWarning() << "Error: Failed to write the complete data to the file.";
        return false;
    }
    qDebug() << "File written successfully.";
    return true;
}
