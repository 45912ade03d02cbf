// The BIOS update: the flash utility run with the downloaded image on the
// user-interface thread until it ends, its questions answered, one result
// reported, and the machine restarted after a good flash.
#include "web/updater/OtaUpdater.h"

#include "web/updater/BiosFlashTranscript.h"
#include "web/updates/KeptUpdateNames.h"
#include "web/frame/RequestFrame.h"
#include "web/updater/UpdatePackageChecks.h"
#include "web/frame/WebTiming.h"

#include "core/base/EventWait.h"
#include "programs/ProgramProcess.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

#include <optional>

namespace {

QStringList biosArguments(const QString& image, const QString& productModel)
{
    if (productModel == QLatin1String("P6201") || productModel == QLatin1String("P6202"))
        return {image, QStringLiteral("/p"), QStringLiteral("/b"), QStringLiteral("/n")};
    return {image, QStringLiteral("/b"), QStringLiteral("/p"), QStringLiteral("/n"), QStringLiteral("/k0")};
}

} // namespace

void OtaUpdater::biosUpdate()
{
    qDebug() << "biosUpdate Enter |";
    m_peers->parkSleepButton();
    vorn::core::waitProcessingEvents(vorn::web::timing::biosPrepareWaitMs);

    const QString image = vorn::web::packageFileName(vorn::web::UpdateKind::Bios);
    std::optional<int> result;
    // A success seen while the utility still runs restarts after a pause, so
    // that the page can show it; one seen at its end restarts at once.
    bool successWhileRunning = false;
    const auto report = [&](int value) {
        if (result)
            return;
        result = value;
        emit biosUpdateResultNotify(value);
    };

    if (vorn::web::isUsableImage(QDir::currentPath(), image)) {
        QProcess process;
        vorn::web::BiosFlashTranscript transcript;
        connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
            const QByteArray batch = process.readAllStandardOutput();
            qDebug() << "Output: " << batch;
            // Every question is answered, whatever the result, so that the utility can end.
            const int questions = transcript.add(batch);
            for (int i = 0; i < questions; ++i)
                process.write("e\n");
            if (result)
                return;
            const std::optional<int> decided = transcript.decided();
            if (decided == 1) {
                qDebug() << "Bios Update is sucessful";
                successWhileRunning = true;
                report(1);
            } else if (decided == 0) {
                qWarning() << "Process error.";
                report(0);
            } else if (questions == 0) {
                qWarning() << "Process did not complete.";
            }
        });
        vorn::programs::prepareProcess(
            process, {QStringLiteral("./AFUWINx64.exe"), biosArguments(image, m_peers->productModel()), {}, {}});
        process.start(QIODevice::ReadWrite);
        if (!process.waitForStarted(-1)) {
            qWarning().noquote() << "BIOS flash utility did not start:" << process.errorString();
            report(0);
        } else {
            process.waitForFinished(-1);
            const QByteArray rest = process.readAllStandardOutput();
            qDebug() << "Output: " << rest;
            transcript.add(rest);
            if (!result && transcript.atExit() == 1)
                qDebug() << "Bios Update is sucessfully";
            report(transcript.atExit());
        }
    } else {
        report(0);
    }
    biosResult(*result, successWhileRunning);
    qDebug() << "biosUpdate Leave |";
}

void OtaUpdater::biosDownLoadAndUpdate()
{
    qDebug() << "biosDownLoadAndUpdate Enter |";
    vorn::web::runOnPool(this, [peers = m_peers] { return peers->downLoadBiosPackages(); }, [this](int result) {
        if (result == 0) {
            qDebug() << "downLoadBiosPackages sucessful!";
            biosUpdate();
            return;
        }
        qWarning() << "downLoadBiosPackages failed!";
        emit biosUpdateResultNotify(2);
    });
    qDebug() << "biosDownLoadAndUpdate Leave |";
}

void OtaUpdater::biosResult(int result, bool afterPause)
{
    if (result != 1) {
        // Nothing was flashed, or the flash failed: the sleep button comes back now.
        m_peers->restoreSleepButton();
        return;
    }
    if (afterPause && !vorn::core::waitProcessingEvents(vorn::web::timing::biosRestartWaitMs))
        return;
    restartWindows();
}
