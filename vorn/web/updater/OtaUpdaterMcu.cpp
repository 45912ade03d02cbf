// The accessory firmware update: the sleep button parked and the service
// asked for the update mode; the flash with stm32flash on a pool task; the
// results, the sleep button back and the update mode left. A graphics dock's
// update is first recorded and resumed after the restart that frees its card.
#include "web/updater/OtaUpdater.h"

#include "web/updates/KeptUpdateNames.h"
#include "web/frame/RequestFrame.h"
#include "web/updater/UpdatePackageChecks.h"
#include "web/frame/WebTiming.h"

#include "core/pipeclient/PipeClientFiles.h"
#include "programs/ProcessLauncher.h"
#include "programs/SerialFlasher.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

using ServiceRequest = vorn::web::UpdaterPeers::ServiceRequest;

const QString mcuFolder = QStringLiteral("./function/MCU");
const QString pendingFile = QStringLiteral("./graphicsMcuUpdate.ini");
const QString pendingKey = QStringLiteral("graphicsMcuUpdateFlag");

QDebug log()
{
    return qDebug().noquote().nospace();
}

QString pendingImage()
{
    return QSettings(pendingFile, QSettings::IniFormat).value(pendingKey).toString();
}

// Why a run failed: its error output, or what kept it from running through.
QString failureOf(const vorn::programs::LaunchResult& flash)
{
    const QString error = QString::fromLocal8Bit(flash.standardError);
    if (!error.isEmpty())
        return error;
    if (flash.succeeded())
        return {};
    if (flash.started && !flash.finished)
        return QStringLiteral("stm32flash did not end within its time and was stopped");
    if (!flash.started)
        return QStringLiteral("stm32flash did not start: ") + flash.errorText;
    return QStringLiteral("stm32flash ended with exit code %1").arg(flash.exitCode);
}

} // namespace

int OtaUpdater::graphicsMcuUpdatePopupBoundMs()
{
    return vorn::timing::scaled(vorn::web::timing::graphicsMcuUpdatePopupBoundMs);
}

void OtaUpdater::requestMcuUpdate()
{
    qDebug() << "requestMcuUpdate Enter |";
    m_peers->parkSleepButton();
    m_peers->send(ServiceRequest::EnterMcuUpdateMode);
}

void OtaUpdater::mcuUpdate()
{
    qDebug() << "mcuUpdate Enter |";
    vorn::web::runOnPool(this, [] { return mcuUpdateProcess(); }, [this](int result) { mcuResultHandler(result); });
}

int OtaUpdater::mcuUpdateProcess()
{
    const QString image = vorn::web::packageFileName(vorn::web::UpdateKind::Mcu);
    const QStringList arguments = vorn::programs::serialFlasherArguments(image);
    qDebug().noquote() << "mcuUpdateProcess Enter |" << arguments;
    if (!vorn::web::isUsableImage(mcuFolder, image)) {
        qDebug() << "mcuUpdateProcess Leave |";
        return -1;
    }
    for (int run = 1;; ++run) {
        if (refusedAtQuit("stm32flash")) {
            qDebug() << "mcuUpdateProcess Leave |";
            return -1;
        }
        vorn::programs::LaunchRequest request{mcuFolder + QStringLiteral("/stm32flash.exe"), arguments, mcuFolder, {}};
        request.isFlasher = true;
        const vorn::programs::LaunchResult flash =
            vorn::programs::launcher().run(request, vorn::timing::scaled(vorn::web::timing::mcuFlashRunBoundMs));
        log() << "Command output:" << QString::fromLocal8Bit(flash.standardOutput);
        const QString failure = failureOf(flash);
        if (failure.isEmpty()) {
            qDebug() << "mcuUpdateProcess successfully";
            qDebug() << "mcuUpdateProcess Leave |";
            return 0;
        }
        log() << "mcuUpdateProcess failed. Error message: " << failure;
        if (run == vorn::web::timing::mcuFlashRuns) {
            qDebug() << "mcuUpdateProcess failed 3 times. Sending notification...";
            qDebug() << "mcuUpdateProcess Leave |";
            return -1;
        }
        qDebug() << "Retrying...";
    }
}

void OtaUpdater::mcuResultHandler(int result)
{
    if (result == 0) {
        qDebug() << "mcuUpdate sucessful!";
        emit mcuUpdateResultNotify(1);
    } else {
        qDebug() << "mcuUpdate failed!";
        emit mcuUpdateResultNotify(0);
    }
    emit stopProgressBar();
    m_peers->restoreSleepButton();
    m_peers->send(ServiceRequest::LeaveMcuUpdateMode);
    qDebug() << "mcuUpdate Leave |";
}

void OtaUpdater::requestGraphicsMcuUpdate()
{
    vorn::core::writeRestartGpuFlag();
    {
        // Written out before the restart script runs, which ends this program.
        QSettings pending(pendingFile, QSettings::IniFormat);
        pending.setValue(pendingKey, vorn::web::packageFileName(vorn::web::UpdateKind::Mcu));
    }
    m_peers->send(ServiceRequest::BeginGraphicsMcuUpdate);
    // The script of the installation folder itself, never one found on the search path.
    if (!vorn::programs::launcher().startDetached({QStringLiteral("./restartMcu.bat"), {}, QDir::currentPath(), {}}))
        qWarning() << "restartMcu.bat could not be started.";
    m_peers->quitAppBeforeRestart();
}

void OtaUpdater::checkFlagForGraphicsMcuUpdateBegin()
{
    if (!QFile::exists(pendingFile)) {
        qDebug() << "graphicsMcuUpdate.ini does not exists begin!";
        return;
    }
    log() << pendingImage() << " :graphicsMcuUpdateFlag value begin";
    emit showGraphicsMcuUpdatePopupBegin();
}

void OtaUpdater::checkFlagForGraphicsMcuUpdate()
{
    if (!QFile::exists(pendingFile)) {
        qDebug() << "graphicsMcuUpdate.ini does not exists!";
        emit checkAppUpdateBegin();
        return;
    }
    const QString image = pendingImage();
    log() << image << " :graphicsMcuUpdateFlag value";
    qDebug() << (QFile::remove(pendingFile) ? "graphicsMcuUpdate.ini deleted!" : "graphicsMcuUpdate.ini deleted failed!");
    if (image.isEmpty()) {
        // Nothing to resume: the pop-up that announced the update goes now.
        qDebug() << "graphicsMcuUpdate.ini named no image, nothing to resume.";
        emit stopProgressBar();
        return;
    }
    // The sleep button was left alone for this update; it stays so.
    vorn::web::setPackageFileName(vorn::web::UpdateKind::Mcu, image);
    m_peers->send(ServiceRequest::EnterMcuUpdateMode);
}
