// The EC update: the sleep button parked and the service asked for the EC;
// once the service has let go of it, Flasko's settings rewritten for an
// unattended flash of the downloaded image and Flasko run in its folder.
#include "web/updater/OtaUpdater.h"

#include "web/updates/KeptUpdateNames.h"
#include "web/frame/RequestFrame.h"
#include "web/updater/UpdatePackageChecks.h"

#include "web/frame/WebTiming.h"

#include "flashsettings/EcIniFile.h"
#include "programs/ProcessLauncher.h"
#include "timing/Timing.h"

#include <QDebug>

#include <utility>

namespace {

const QString ecFolder = QStringLiteral("./function/EC");

} // namespace

void OtaUpdater::requestEcUpdate()
{
    qDebug() << "requestEcUpdate Enter |";
    m_peers->parkSleepButton();
    m_peers->send(vorn::web::UpdaterPeers::ServiceRequest::StartEcUpdate);
}

void OtaUpdater::ecUpdate()
{
    qDebug() << "ecUpdate Enter |";
    ++m_ecUpdatesRunning;
    vorn::web::runOnPool(this, [] { return ecUpdateProcess(); }, [this](bool ended) {
        // A Flasko left running may be flashing still: for the rest of this
        // run of the program no fallback restart may cut it short.
        m_ecFlashToolLeftRunning = m_ecFlashToolLeftRunning || !ended;
        if (--m_ecUpdatesRunning > 0)
            return;
        for (const std::function<void(bool)>& then : std::exchange(m_afterEcUpdate, {}))
            then(!m_ecFlashToolLeftRunning);
    });
}

void OtaUpdater::afterEcUpdate(std::function<void(bool toolEnded)> then)
{
    if (m_ecUpdatesRunning > 0)
        m_afterEcUpdate.append(std::move(then));
    else
        then(!m_ecFlashToolLeftRunning);
}

bool OtaUpdater::ecUpdateProcess()
{
    using namespace vorn::web;
    const QString image = packageFileName(UpdateKind::Ec);
    // Flasko flashes whatever its settings name: with an image it cannot
    // use, or settings it could not be given, it is not started at all.
    if (!isUsableImage(ecFolder, image)) {
        qWarning() << "ecUpdate: no usable EC image, Flasko not started.";
        return true;
    }
    const QString versionNameKept = versionName(UpdateKind::Ec);
    qDebug().noquote() << "ecVersion is:" << versionNameKept;
    if (!vorn::flashsettings::modifyEcIniFile(
            ecFolder + QStringLiteral("/uiset.ini"), image,
            {vorn::flashsettings::EcIniRewrite::KeyMatch::WholeKey, versionNameKept})) {
        qWarning() << "ecUpdate: uiset.ini not rewritten, Flasko not started.";
        return true;
    }
    qDebug() << "ecUpdate Enter |";
    if (refusedAtQuit("Flasko"))
        return true;
    // Flasko gives each of its waits on the EC and the flash chip a bound
    // and then stops: a run that outlasts its own bound is stuck. It is not
    // killed, as it may be in the middle of a flash.
    vorn::programs::LaunchRequest run{ecFolder + QStringLiteral("/Flasko.exe"), {}, ecFolder, {}};
    run.isFlasher = true;
    run.leaveRunningAtTimeout = true;
    const vorn::programs::LaunchResult flasko =
        vorn::programs::launcher().run(run, vorn::timing::scaled(vorn::web::timing::ecFlashToolRunBoundMs));
    const bool ended = !flasko.started || flasko.finished;
    if (!flasko.started) {
        qWarning().noquote() << "ecUpdate: Flasko did not start:" << flasko.errorText;
    } else {
        // The silent run's only report: its failure notices and the restart
        // it asked for, or what it said before its time was up.
        const QByteArray output = (flasko.standardOutput + flasko.standardError).trimmed();
        if (!output.isEmpty())
            qDebug().noquote() << "Flasko output:" << QString::fromLocal8Bit(output);
    }
    if (!ended)
        qWarning() << "ecUpdate: Flasko still runs after its time; it is left running, and nothing restarts while "
                      "it may be flashing.";
    qDebug() << "ecUpdate Leave |";
    return ended;
}
