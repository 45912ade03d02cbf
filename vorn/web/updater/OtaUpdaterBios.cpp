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
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

#include <memory>

namespace {

QStringList biosArguments(const QString& image, const QString& productModel)
{
    if (productModel == QLatin1String("P6201") || productModel == QLatin1String("P6202"))
        return {image, QStringLiteral("/p"), QStringLiteral("/b"), QStringLiteral("/n")};
    return {image, QStringLiteral("/b"), QStringLiteral("/p"), QStringLiteral("/n"), QStringLiteral("/k0")};
}

// Runs the utility until it ends, answering each of its questions; the
// result comes from all it printed. One that outlasts its bound is stuck,
// and fails; it is left running, as it may be in the middle of a flash.
int flashBios(const QString& image, const QString& productModel)
{
    auto owned = std::make_unique<QProcess>();
    QProcess& process = *owned;
    vorn::web::BiosFlashTranscript transcript;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] {
        const QByteArray batch = process.readAllStandardOutput();
        qDebug() << "Output: " << batch;
        // Every question is answered, so that the utility can end.
        for (int questions = transcript.add(batch); questions > 0; --questions)
            process.write("e\n");
    });
    vorn::programs::prepareProcess(process, {QStringLiteral("./AFUWINx64.exe"), biosArguments(image, productModel), {}, {}});
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        qWarning().noquote() << "BIOS flash utility did not start:" << process.errorString();
        return 0;
    }
    if (!process.waitForFinished(vorn::timing::scaled(vorn::web::timing::biosFlashRunBoundMs))) {
        qWarning() << "BIOS flash utility still runs after its time; it is left running, and nothing restarts.";
        // Its output goes unread from here; the transcript ends with this call.
        QObject::disconnect(&process, &QProcess::readyReadStandardOutput, nullptr, nullptr);
        QObject::connect(&process, &QProcess::finished, &process, &QObject::deleteLater);
        owned.release();
        return 0;
    }
    const QByteArray rest = process.readAllStandardOutput();
    qDebug() << "Output: " << rest;
    transcript.add(rest);
    if (transcript.verdict() == 1)
        qDebug() << "Bios Update is sucessfully";
    else if (transcript.printedError())
        qWarning() << "Process error.";
    else
        qWarning() << "Process did not complete.";
    return transcript.verdict();
}

} // namespace

void OtaUpdater::biosUpdate()
{
    qDebug() << "biosUpdate Enter |";
    m_peers->parkSleepButton();
    if (!vorn::core::waitProcessingEvents(vorn::web::timing::biosPrepareWaitMs)) {
        // The program quits: no flash begins on its way out.
        qDebug() << "biosUpdate: the program quits, the BIOS flash utility is not started.";
        m_peers->restoreSleepButton();
        qDebug() << "biosUpdate Leave |";
        return;
    }

    const QString image = vorn::web::packageFileName(vorn::web::UpdateKind::Bios);
    const int result = vorn::web::isUsableImage(QDir::currentPath(), image) ? flashBios(image, m_peers->productModel()) : 0;
    emit biosUpdateResultNotify(result);
    if (result == 1) {
        restartWindows();
    } else {
        // Nothing was flashed, or the flash failed: the sleep button comes back now.
        m_peers->restoreSleepButton();
    }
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
