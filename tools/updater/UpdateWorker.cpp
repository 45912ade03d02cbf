/*
 * Runs the whole update as one blocking sequence, from waiting for Vorn to end until the
 * application is asked to quit. Progress is reported through the updater's signal. A wait cut
 * short by closing down returns at once, skipping all later steps.
 */
#include "UpdateWorker.h"

#include "AppUpdate.h"
#include "UpdaterTiming.h"

#include "processes/ProcessChecks.h"
#include "programs/ProcessLauncher.h"
#include "servicedeletion/ServiceDeletion.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>

namespace {

const QString vornProgram = QStringLiteral("Vorn.exe");
const QString serviceProgram = QStringLiteral("VornService.exe");

// Sleeps while the condition holds; false when the application began to close down.
template <typename Condition>
bool waitWhile(Condition condition, int passMs)
{
    // The condition is tested before the first sleep, so nothing is lost when it is already false.
    while (condition()) {
        vorn::timing::sleep(passMs);
        if (QCoreApplication::closingDown())
            return false;
    }
    return true;
}

} // namespace

void UpdateWorker(AppUpdate* updater)
{
    using namespace vorn::updater::timing;
    emit updater->progressUpdated(5);
    if (!waitWhile([] { return isProcessRunning(vornProgram); }, vornPollMs))
        return;
    emit updater->progressUpdated(10);
    // This condition also acts: each pass that still finds the process removes the service again
    // before sleeping.
    const bool serviceRemoved = waitWhile(
        [] {
            if (!isProcessRunning(serviceProgram))
                return false;
            deleteService();
            return true;
        },
        servicePassMs);
    if (!serviceRemoved)
        return;
    emit updater->progressUpdated(30);
    vorn::timing::sleep(afterServiceMs);
    updater->readFileName();
    emit updater->progressUpdated(35);
    // A failure does not stop the sequence: the extraction folder is still removed and Vorn
    // restarted. True also covers an update skipped for want of a package.
    const bool updated = updater->decompressUpdate();
    updater->deleteUpdateFile();
    emit updater->progressUpdated(95);
    // Detached: Vorn outlives the tool.
    vorn::programs::launcher().startDetached({QStringLiteral("./Vorn.exe"), {}, {}, {}});
    if (!waitWhile([] { return !isProcessRunning(vornProgram); }, vornPollMs))
        return;
    if (updated)
        qDebug() << "app update finish!";
    else
        qWarning() << "app update failed, the installed Vorn was started again.";
    emit updater->progressUpdated(99);
    vorn::timing::sleep(quitDelayMs);
    // Queued, so quit() runs in the application's own thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
