/*
 * Builds the updater and holds the small pieces its flash and install code share. The pipe client
 * reaches it through Steps, which turns each call into a method or a signal of the same object.
 * Construction also looks for a BIOS flash left running, so biosFlashLeftRunning is settled before
 * a page can read it.
 */
#include "web/updater/OtaUpdater.h"

#include "core/base/QuitBegun.h"
#include "core/base/VornTiming.h"
#include "core/pipeclient/PipeClientPeers.h"
#include "programs/ProcessLauncher.h"
#include "singleton/SingletonAccessor.h"
#include "system/MachineRestart.h"

#include <QDebug>
#include <QThread>

// The pipe client's seam, carried out by the updater's slots and signals.
class OtaUpdater::Steps final : public vorn::core::FirmwareUpdateSteps {
public:
    explicit Steps(OtaUpdater& updater)
        : m_updater(updater)
    {
    }
    void ecUpdate() override { m_updater.ecUpdate(); }
    void afterEcUpdate(std::function<void(bool toolEnded)> then) override
    {
        m_updater.afterEcUpdate(std::move(then));
    }
    void mcuUpdate() override { m_updater.mcuUpdate(); }
    void mcuUpdateResultNotify(int result) override { emit m_updater.mcuUpdateResultNotify(result); }
    void stopProgressBar() override { emit m_updater.stopProgressBar(); }

private:
    // The updater owns this object through m_steps, so the reference outlives its use here.
    OtaUpdater& m_updater;
};

OtaUpdater* OtaUpdater::instance()
{
    return vorn::createdOnce<OtaUpdater>([] {
        // A QObject belongs to the thread that creates it, and the log tells which one that was.
        qDebug() << "OtaUpdater:" << QThread::currentThreadId() << QThread::currentThread();
        return new OtaUpdater(&vorn::web::programUpdaterPeers());
    });
}

OtaUpdater::OtaUpdater(vorn::web::UpdaterPeers* peers, QObject* parent)
    : QObject(parent)
    , m_peers(peers)
    , m_steps(std::make_unique<Steps>(*this))
{
    qDebug() << "otaUpdater object is create!";
    watchBiosFlashLeftRunning();
}

OtaUpdater::~OtaUpdater()
{
    qDebug() << "otaUpdater object is kill!";
}

vorn::core::FirmwareUpdateSteps* OtaUpdater::firmwareUpdateSteps()
{
    // Stays owned by the updater: callers must neither delete it nor keep it longer than the
    // updater lives.
    return m_steps.get();
}

bool OtaUpdater::refusedAtQuit(const char* program)
{
    // The answer holds only for this moment, so callers ask right before they start a program.
    if (!vorn::core::quitHasBegun())
        return false;
    qWarning() << program << "is not started: the program quits.";
    return true;
}

void OtaUpdater::openWindowsUpdater()
{
    qDebug() << "openWindowsUpdater Enter |";
    vorn::programs::launcher().startDetached(
        {QStringLiteral("control.exe"), {QStringLiteral("/name"), QStringLiteral("Microsoft.WindowsUpdate")}, {}, {}});
    qDebug() << "openWindowsUpdater Leave |";
}

void OtaUpdater::restartWindows()
{
    qDebug() << "restart windows.";
    if (!vorn::system::machineRestart().restart(vorn::core::timing::restartDelaySeconds))
        qWarning() << "The system restart was refused.";
}
