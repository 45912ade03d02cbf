// The BIOS update: the flash utility run with the downloaded image on the
// user-interface thread until it ends or its bound passes, its questions
// answered, one result reported, and the machine restarted after a good
// flash. One past its bound runs alone until it ends, and its result comes then.
#include "web/updater/OtaUpdater.h"

#include "web/updater/BiosFlashTranscript.h"
#include "web/updates/KeptUpdateNames.h"
#include "web/frame/RequestFrame.h"
#include "web/updater/UpdatePackageChecks.h"
#include "web/frame/WebTiming.h"

#include "core/base/EventWait.h"
#include "programs/FlasherLock.h"
#include "programs/OutputFile.h"
#include "programs/ProgramProcess.h"
#include "timing/Timing.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

QStringList biosArguments(const QString& image, const QString& productModel)
{
    if (productModel == QLatin1String("P6201") || productModel == QLatin1String("P6202"))
        return {image, QStringLiteral("/p"), QStringLiteral("/b"), QStringLiteral("/n")};
    return {image, QStringLiteral("/b"), QStringLiteral("/p"), QStringLiteral("/n"), QStringLiteral("/k0")};
}

// One run of the utility: its process, the file it writes its output into
// (a program past its bound must not die of our end) and what it printed,
// every question answered as it comes.
struct BiosRun {
    QProcess* process = nullptr; // deleted once the utility has ended
    vorn::programs::OutputFile output;
    vorn::web::BiosFlashTranscript transcript;
};

constexpr int stillRuns = -1;

const QString biosUtility = QStringLiteral("./AFUWINx64.exe");

// What the utility printed since the last look.
QByteArray newOutput(BiosRun& run)
{
    const QByteArray batch = run.output.takeNew();
    if (!batch.isEmpty())
        qDebug() << "Output: " << batch;
    return batch;
}

// Takes what the utility printed and answers every question in it, so that
// the utility can end.
void takeOutput(BiosRun& run)
{
    for (int questions = run.transcript.add(newOutput(run)); questions > 0; --questions)
        run.process->write("e\n");
}

// The result from all the utility printed, once it has ended.
int verdictOf(BiosRun& run)
{
    run.transcript.add(newOutput(run));
    if (run.transcript.verdict() == 1)
        qDebug() << "Bios Update is sucessful";
    else if (run.transcript.printedError())
        qWarning() << "Process error.";
    else
        qWarning() << "Process did not complete.";
    return run.transcript.verdict();
}

// Waits for the utility's end within the bound, taking its output as it comes.
bool endedWithinBound(BiosRun& run)
{
    const QDeadlineTimer bound(vorn::timing::scaled(vorn::web::timing::biosFlashRunBoundMs));
    while (!run.process->waitForFinished(int(qMin<qint64>(vorn::programs::OutputFile::readIntervalMs,
                                                           bound.remainingTime())))) {
        takeOutput(run);
        if (bound.hasExpired())
            return false;
    }
    return true;
}

// Runs the utility until it ends, answering each of its questions; the
// result comes from all it printed. One that outlasts its bound may be in
// the middle of a flash: it is left running (stillRuns) and is not ours to
// end, its process object deleted once it has ended, its output still read
// and its questions still answered. It holds the lock from its start on.
int flashBios(const std::shared_ptr<BiosRun>& run, vorn::programs::FlasherLock& lock, const QString& image,
              const QString& productModel)
{
    if (!run->output.isOpen()) {
        qWarning() << "BIOS flash utility not started: no file for its output.";
        return 0;
    }
    run->process = new QProcess;
    QProcess& process = *run->process;
    QObject::connect(&process, &QProcess::finished, &process, &QObject::deleteLater);
    vorn::programs::prepareProcess(process, {biosUtility, biosArguments(image, productModel), {}, {}});
    run->output.attach(process);
    vorn::programs::runInSessionOfItsOwn(process);
    lock.handTo(process);
    process.start(QIODevice::ReadWrite);
    lock.handedOver();
    if (!process.waitForStarted(-1)) {
        qWarning().noquote() << "BIOS flash utility did not start:" << process.errorString();
        delete run->process;
        return 0;
    }
    if (!endedWithinBound(*run)) {
        qWarning() << "BIOS flash utility still runs after its time; it is left running, no other starts, and "
                      "its result is reported when it ends.";
        vorn::programs::keepUntilEnded(process);
        auto* reader = new QTimer(&process);
        QObject::connect(reader, &QTimer::timeout, &process, [run] { takeOutput(*run); });
        reader->start(vorn::programs::OutputFile::readIntervalMs);
        return stillRuns;
    }
    return verdictOf(*run);
}

} // namespace

void OtaUpdater::biosUpdate()
{
    qDebug() << "biosUpdate Enter |";
    // Two utilities would write one chip at once: while one runs, whichever
    // program started it, no other starts.
    vorn::programs::FlasherLock lock(biosUtility);
    if (lock.state() == vorn::programs::FlasherLock::State::HeldElsewhere) {
        qWarning() << "biosUpdate: a BIOS flash utility still runs; no other is started.";
        qDebug() << "biosUpdate Leave |";
        return;
    }
    m_peers->parkSleepButton();
    if (!vorn::core::waitProcessingEvents(vorn::web::timing::biosPrepareWaitMs)) {
        // The program quits: no flash begins on its way out.
        qDebug() << "biosUpdate: the program quits, the BIOS flash utility is not started.";
        m_peers->restoreSleepButton();
        qDebug() << "biosUpdate Leave |";
        return;
    }

    const QString image = vorn::web::packageFileName(vorn::web::UpdateKind::Bios);
    const auto run = std::make_shared<BiosRun>();
    const int result = vorn::web::isUsableImage(QDir::currentPath(), image)
                           ? flashBios(run, lock, image, m_peers->productModel())
                           : 0;
    if (result != stillRuns) {
        biosUpdateEnded(result);
    } else {
        // Until it ends, the sleep button stays parked and the card waits for
        // its result; that comes once the process has finished its signal,
        // for the wait before a restart lets its deletion through.
        connect(run->process, &QProcess::finished, this, [this, run] { biosUpdateEnded(verdictOf(*run)); },
                Qt::QueuedConnection);
    }
    qDebug() << "biosUpdate Leave |";
}

void OtaUpdater::biosUpdateEnded(int result)
{
    emit biosUpdateResultNotify(result);
    if (result == 1) {
        // The pages show the result before the restart.
        vorn::core::waitProcessingEvents(vorn::web::timing::biosRestartWaitMs);
        restartWindows();
    } else {
        // Nothing was flashed, or the flash failed: the sleep button comes back now.
        m_peers->restoreSleepButton();
    }
}

void OtaUpdater::watchBiosFlashLeftRunning()
{
    if (!vorn::programs::FlasherLock::isHeld(biosUtility))
        return;
    qWarning() << "A BIOS flash utility left running by an earlier start still flashes; no other starts until it "
                  "has ended.";
    m_biosFlashLeftRunning = true;
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this, watch] {
        if (vorn::programs::FlasherLock::isHeld(biosUtility))
            return;
        watch->deleteLater();
        qDebug() << "The BIOS flash utility left running has ended.";
        m_biosFlashLeftRunning = false;
        emit biosFlashLeftRunningChanged();
    });
    watch->start(vorn::timing::scaled(vorn::web::timing::biosFlashWatchIntervalMs));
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
