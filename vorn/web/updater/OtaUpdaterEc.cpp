// The EC update: the sleep button parked and the service asked for the EC;
// once the service has let go of it, Flasko's settings rewritten for an
// unattended flash of the downloaded image and Flasko run in its folder.
#include "web/updater/OtaUpdater.h"

#include "web/updates/KeptUpdateNames.h"
#include "web/frame/RequestFrame.h"
#include "web/updater/UpdatePackageChecks.h"

#include "flashsettings/EcIniFile.h"
#include "programs/ProcessLauncher.h"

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
    vorn::web::runOnPool(this, [] { ecUpdateProcess(); }, [this] {
        if (--m_ecUpdatesRunning > 0)
            return;
        for (const std::function<void()>& then : std::exchange(m_afterEcUpdate, {}))
            then();
    });
}

void OtaUpdater::afterEcUpdate(std::function<void()> then)
{
    if (m_ecUpdatesRunning > 0)
        m_afterEcUpdate.append(std::move(then));
    else
        then();
}

void OtaUpdater::ecUpdateProcess()
{
    using namespace vorn::web;
    const QString image = packageFileName(UpdateKind::Ec);
    // Flasko flashes whatever its settings name: with an image it cannot
    // use, or settings it could not be given, it is not started at all.
    if (!isUsableImage(ecFolder, image)) {
        qWarning() << "ecUpdate: no usable EC image, Flasko not started.";
        return;
    }
    const QString versionNameKept = versionName(UpdateKind::Ec);
    qDebug().noquote() << "ecVersion is:" << versionNameKept;
    if (!vorn::flashsettings::modifyEcIniFile(
            ecFolder + QStringLiteral("/uiset.ini"), image,
            {vorn::flashsettings::EcIniRewrite::KeyMatch::WholeKey, versionNameKept})) {
        qWarning() << "ecUpdate: uiset.ini not rewritten, Flasko not started.";
        return;
    }
    qDebug() << "ecUpdate Enter |";
    const vorn::programs::LaunchResult flasko =
        vorn::programs::launcher().run({ecFolder + QStringLiteral("/Flasko.exe"), {}, ecFolder, {}}, -1);
    // The silent run's only report: its failure notices and the restart it asked for.
    const QByteArray output = (flasko.standardOutput + flasko.standardError).trimmed();
    if (!output.isEmpty())
        qDebug().noquote() << "Flasko output:" << QString::fromLocal8Bit(output);
    qDebug() << "ecUpdate Leave |";
}
