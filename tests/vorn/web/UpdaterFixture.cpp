/*
 * Sets up an updater in a temporary installation and gathers what it does into one ordered list.
 * Calls to its peers enter through record and its signals through SignalLog, and takeEvents hands
 * the list over and leaves it empty. Package and version names outlive a fixture, so the
 * constructor clears them before it makes the first updater.
 */
#include "UpdaterFixture.h"

#include "core/base/StartupValues.h"
#include "web/updates/KeptUpdateNames.h"

namespace vorn::test {

RecordingUpdaterPeers::RecordingUpdaterPeers(QStringList* events)
    : m_events(events)
{
}

void RecordingUpdaterPeers::record(const QString& event)
{
    // Keeps appends apart when peers are called from different threads.
    const QMutexLocker lock(&m_mutex);
    m_events->append(event);
}

void RecordingUpdaterPeers::parkSleepButton()
{
    record(QStringLiteral("parkSleepButton"));
}

void RecordingUpdaterPeers::restoreSleepButton()
{
    record(QStringLiteral("restoreSleepButton"));
}

int RecordingUpdaterPeers::downLoadBiosPackages()
{
    record(QStringLiteral("downLoadBiosPackages"));
    return biosDownload;
}

void RecordingUpdaterPeers::send(ServiceRequest request)
{
    // Indexed by the request's value, so the names must follow the order of ServiceRequest.
    static const char* const names[] = {"requestStartEcUpdate", "requestEnterMcuUpdateMode",
                                        "requestLeaveMcuUpdateMode", "requestBeginGraphicsMcuUpdate"};
    record(QStringLiteral("send ") + QString::fromLatin1(names[int(request)]));
}

void RecordingUpdaterPeers::quitAppBeforeRestart()
{
    record(QStringLiteral("quitAppBeforeRestart"));
}

void RecordingUpdaterPeers::quitApplication()
{
    record(QStringLiteral("quitApplication"));
}

UpdaterFixture::UpdaterFixture()
{
    sourcePath = install.path();
    vorn::system::setMachineRestart(&restarts);
    for (const auto kind : {vorn::web::UpdateKind::App, vorn::web::UpdateKind::Bios, vorn::web::UpdateKind::Ec,
                            vorn::web::UpdateKind::Mcu}) {
        vorn::web::setPackageFileName(kind, {});
        vorn::web::setVersionName(kind, {});
    }
    restartProgram();
}

UpdaterFixture::~UpdaterFixture()
{
    // The log goes before the updater it listens to, and the restart recorder is detached before
    // it is destroyed with the members.
    signalLog.reset();
    updater.reset();
    vorn::system::setMachineRestart(nullptr);
    sourcePath.clear();
    vorn::timing::setScale(timeScale);
}

void UpdaterFixture::restartProgram()
{
    signalLog.reset();
    updater = std::make_unique<OtaUpdater>(&peers);
    signalLog = std::make_unique<SignalLog>(updater.get(), &events);
}

QStringList UpdaterFixture::takeEvents()
{
    QStringList taken;
    taken.swap(events);
    return taken;
}

} // namespace vorn::test
