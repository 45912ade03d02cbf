// Driver installs: the install script of a driver type run with the script
// runner from the folder its package was unpacked into, waited for within
// its bound, its exit code reported; the NVIDIA patch started and left to run.
#include "web/updater/OtaUpdater.h"

#include "web/drivers/DriverScripts.h"
#include "web/frame/RequestFrame.h"
#include "web/frame/WebTiming.h"

#include "core/base/StartupValues.h"
#include "programs/ProcessLauncher.h"
#include "programs/ProgramNames.h"
#include "programs/ProgramProcess.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

QDebug log()
{
    return qDebug().noquote().nospace();
}

// Scripts run only from the drivers' folder: one that is there but leads out
// of it through a link is refused. A missing one is left to the script
// runner, which fails on it.
bool insideDriverFolder(const QString& script)
{
    // The existence test comes first because canonicalFilePath is empty for a missing file, which
    // would otherwise be refused here instead of failing in the script runner.
    const QFileInfo file(vorn::programs::platformName(script));
    if (!file.exists())
        return true;
    const QString folder = QFileInfo(sourcePath + QStringLiteral("/function/Driver")).canonicalFilePath();
    // Both paths have their links resolved before they are compared. The added slash keeps a
    // neighbour such as "/function/Driver2" from passing as "/function/Driver", and the empty test
    // keeps a missing folder from leaving just "/" as the prefix.
    return !folder.isEmpty() && file.canonicalFilePath().startsWith(folder + QLatin1Char('/'));
}

} // namespace

// The install can block for its whole bound, so it runs on the pool; its result then goes to the
// second function, which reports it together with the driver type.
void OtaUpdater::driverUpdateThread(int driverType)
{
    qDebug() << "driverUpdate Thread Enter |";
    vorn::web::runOnPool(this, [driverType] { return driverUpdateProcess(driverType); },
                         [this, driverType](int result) {
                             emit driverUpdateComplete(driverType, result);
                             log() << "Driver Update finish: " << driverType << " with exitCode: " << result;
                             qDebug() << "driverUpdate Thread Leave |";
                         });
}

// Static, so the pool thread works without touching the updater's members. A script that ends
// normally gives its own exit code; no script for the type, a refused path, a quit, a failed
// start, a timeout and a crash all give -1.
int OtaUpdater::driverUpdateProcess(int driverType)
{
    const QString relative = vorn::web::driverInstallScript(driverType);
    if (relative.isEmpty()) {
        log() << "DriverType: " << driverType << " has no installation script.";
        return -1;
    }
    const QString script = QDir::cleanPath(sourcePath + QLatin1Char('/') + relative);
    log() << "DriverType: " << driverType << ", driverScriptPath: " << script;
    if (!insideDriverFolder(script)) {
        qWarning().noquote() << "Installation script outside the driver folder refused:" << script;
        return -1;
    }

    // Asked this late because a quit may have begun since the request was made.
    if (refusedAtQuit("The installation script"))
        return -1;
    QProcess process;
    // The working folder is the script's own, so that relative names in it find the files unpacked
    // beside it.
    vorn::programs::prepareProcess(
        process, {QStringLiteral("cmd.exe"), {QStringLiteral("/c"), script}, QFileInfo(script).absolutePath(), {}});
    // The waits below deliver these signals themselves, so the output is logged while the script
    // runs, without an event loop on this thread.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { qDebug().noquote() << QString::fromLocal8Bit(process.readAllStandardOutput()); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { qDebug().noquote() << QString::fromLocal8Bit(process.readAllStandardError()); });
    // Set before the start, so that a timeout can end the script's installers along with it.
    vorn::programs::runWithWhatItStarts(process);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(-1)) {
        qWarning().noquote() << "Failed to start installation script:" << script;
        return -1;
    }
    // waitForFinished also returns false when the process had already ended before the call, as a
    // very short script may; the state check keeps that from being taken for a timeout.
    if (!process.waitForFinished(vorn::timing::scaled(vorn::web::timing::driverInstallRunBoundMs))
        && process.state() != QProcess::NotRunning) {
        qWarning().noquote() << "Installation script still runs after its time; it is stopped:" << script;
        // The script ends with the installers it started, never alone.
        vorn::programs::endWithWhatItStarted(process);
        return -1;
    }
    // Tested before the exit code is read, since that code means nothing after a crash.
    if (process.exitStatus() == QProcess::CrashExit) {
        qWarning().noquote() << "Installation script ended abnormally:" << script;
        return -1;
    }
    const int exitCode = process.exitCode();
    qDebug().noquote() << "Installation script finished with exit code:" << exitCode << script;
    return exitCode;
}

// The completion signal says only that the attempt to start the patch is over: it carries no
// result, and it also comes after an unknown type, a quit or a refused path.
void OtaUpdater::driverPatchUpdateThread(int driverType)
{
    qDebug() << "driverPatchUpdateThread Thread Enter |";
    vorn::web::runOnPool(this, [driverType] { driverPatchUpdateProcess(driverType); }, [this] {
        emit driverPatchUpdateComplete();
        qDebug() << "Driver Update finish: ";
        qDebug() << "driverPatchUpdateThread Thread Leave |";
    });
}

void OtaUpdater::driverPatchUpdateProcess(int driverType)
{
    log() << "OtaUpdater::driverPatchUpdateProcess driverType: " << driverType;
    const QString script = vorn::web::driverPatchScript(driverType);
    if (script.isEmpty()) {
        qDebug() << "OtaUpdater::driverPatchUpdateProcess Paramater Error";
        return;
    }
    log() << "OtaUpdater::driverPatchUpdateProcess Command: " << script;
    if (refusedAtQuit("The driver patch"))
        return;
    // The check needs an absolute path and resolves a relative one against the current folder,
    // which is also the working folder given to cmd.exe, so both mean the same file. A refused
    // path stops the condition before the launcher is called.
    if (!insideDriverFolder(QFileInfo(script).absoluteFilePath())
        || !vorn::programs::launcher().startDetached(
            {QStringLiteral("cmd.exe"), {QStringLiteral("/c"), script}, QDir::currentPath(), {}}))
        qDebug() << "Error: Unable to start the process";
}
