// The graphics card's engage and disengage flows, their EC reports and the
// power-event slots.
#include "GraphicsAccessoryManager.h"

#include "EcDirverControllerHal.h"
#include "EcDirverReader.h"
#include "EcMutex.h"
#include "ServiceSendQueue.h"
#include "ServiceTiming.h"

#include "ecmap/EcRegisterMap.h"
#include "processes/ProcessChecks.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThreadPool>
#include <QTimer>

#include <optional>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;

namespace {

// While this process runs, gpuActiveProcess does not open its error dialogs.
const char* const kControlCentre = "Vorn.exe";

bool isGraphicsDockAttached()
{
    const std::uint8_t code = vornDeviceInfos::EcDirverReader::instance()->mcuLinkModel;
    return code == ec::ACCESSORY_GRAPHICS || code == ec::ACCESSORY_GRAPHICS_DUNE || code == ec::ACCESSORY_GRAPHICS_CIRRA;
}

vornDeviceInfos::EcDirverControllerHal& hal()
{
    return *vornDeviceInfos::EcDirverControllerHal::instance();
}

} // namespace

// Hands the state byte to the EC in two writes, the data first and the command second, so that the
// command never refers to an old byte. If the data write fails, the command is not sent.
int GraphicsAccessoryManager::reportGpuState(int data, EcLock lock)
{
    // Lives until the function returns, so one lock covers both writes. It stays empty for
    // HeldByCaller: QMutex is not recursive, and locking it again on the same thread would
    // deadlock.
    std::optional<QMutexLocker<QMutex>> locker;
    if (lock == EcLock::TakenPerReport)
        locker.emplace(&vornDeviceInfos::ecMutex);
    if (hal().writeXdata(ec::XEC_APP_CMD_DATA0, static_cast<std::uint8_t>(data)) != 0) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: write gpu state to XEC_APP_CMD_DATA0 failed.";
        return -1;
    }
    if (hal().writeXdata(ec::XEC_APP_CMD, ec::APP_CMD_PEG_STATE) != 0) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: write APP_CMD_PEG_STATE to XEC_APP_CMD failed.";
        return -1;
    }
    return 0;
}

// The form for callers that already hold ecMutex, which then stays held through the waits and any
// dialog.
int GraphicsAccessoryManager::gpuActiveProcess()
{
    return gpuActiveProcess(EcLock::HeldByCaller);
}

// Brings the card into use: check the driver, check the device status, enable card and audio, then
// report to the EC. It returns 0 only when the final report was written, otherwise -1. The two
// driver errors are also reported to the EC; their report's own result is dropped because the
// outcome is -1 either way.
int GraphicsAccessoryManager::gpuActiveProcess(EcLock lock)
{
    qDebug() << "GraphicsActive_log: Received GPU connect signal.";
    vorn::timing::sleep(timing::gpuEngageStartWaitMs);
    qDebug() << "GraphicsActive_log: Start the graphics active process.";
    int data = getGpuDriverData();
    if (data == -1) {
        qDebug() << "GraphicsActive_log: failed to get gpu driver data when graphics active process begin:";
        return -1;
    }
    if (!(data & ec::PEG_STATE_DRIVER)) {
        qDebug() << "GraphicsActive_log: Gpu driver does not exist!";
        // In the service session this call returns only once the dialog has ended, so the report
        // below is sent after that.
        if (!isProcessRunning(kControlCentre))
            runVornServiceGui(QStringLiteral("--graphics-driver-error"));
        reportGpuState(data, lock);
        return -1;
    }
    if (!checkNvidiaDeviceStatus()) {
        qDebug() << "GraphicsActive_log: Gpu driver status error!";
        if (!isProcessRunning(kControlCentre))
            runVornServiceGui(QStringLiteral("--graphics-patch-error"));
        // The started bit is taken out even if the card reports itself as running, so the EC does
        // not see a card with a faulty driver as active.
        reportGpuState(data & ~ec::PEG_STATE_STARTED, lock);
        return -1;
    }
    if (enableGpu() != 0) {
        qDebug() << "GraphicsActive_log: active gpu failed.";
        return -1;
    }
    qDebug() << "GraphicsActive_log: active gpu successed.";
    // Enabling may have changed the state, so the byte is read again. The started bit is then set
    // in the report whether or not the card shows it yet.
    data = getGpuDriverData();
    if (data == -1)
        return -1;
    return reportGpuState(data | ec::PEG_STATE_STARTED, lock) == 0 ? 0 : -1;
}

// The engage run for a card that is connected at startup. The done flag is set after success and
// failure alike, because gpuDisengageProcess refuses to work until it is set.
void GraphicsAccessoryManager::gpuActiveProcessFirst()
{
    qDebug() << "GraphicsActive_log: Gpu has connected when app begin to run.";
    if (gpuActiveProcess() == 0) {
        gpuActiveStatusFlag = true;
        gpuActiveProcessDoneFlag = true;
        resetHdAudioDevice();
        return;
    }
    gpuActiveProcessDoneFlag = true;
}

// Sets the done flag before the engage run, unlike gpuActiveProcessFirst. The active flag follows
// only on success, and it is what lets later disengage events through.
void GraphicsAccessoryManager::handleGraphicsConnectSignal()
{
    gpuActiveProcessDoneFlag = true;
    qDebug() << "GraphicsActive_log: Received graphics connected signal, begin active process.";
    if (gpuActiveProcess() == 0) {
        qDebug() << "GraphicsActive_log: Successed to active graphics.";
        gpuActiveStatusFlag = true;
        resetHdAudioDevice();
        return;
    }
    qDebug() << "GraphicsActive_log: Failed to active graphics.";
}

// Reads one event from the EC, clears it and runs its flow to the end before returning. It takes
// no lock itself and the flows report with HeldByCaller, so the caller must hold ecMutex. A failed
// clear is only logged and the event is still handled.
void GraphicsAccessoryManager::handleEcAppEvent()
{
    std::uint8_t event = 0;
    if (hal().readXdata(ec::XEC_APP_EVENT, &event) != 0) {
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: read ecAppEvent failed.";
        return;
    }
    // Cleared only when there is an event: clearing an empty register would wipe
    // one the EC raises between the read and the write.
    if (event != ec::APP_EVENT_NONE && hal().writeXdata(ec::XEC_APP_EVENT, ec::APP_EVENT_NONE) != 0)
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: clear ecAppEvent failed.";
    switch (event) {
    case ec::APP_EVENT_GPU_DISENGAGE:
        // Once the card has been disabled the flag is false, and a further disengage event would
        // have nothing to stop.
        if (!gpuActiveStatusFlag) {
            qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: ignore disengaged signal, gpu is still connection after ban it.";
            return;
        }
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: ecAppEvent is 0x11.";
        gpuDisengageProcess();
        return;
    case ec::APP_EVENT_GPU_CONNECT:
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: ecAppEvent is 0x12.";
        handleGraphicsConnectSignal();
        return;
    case ec::APP_EVENT_GPU_BAN:
        qDebug() << "GraphicsActive_log & GraphicsDisengaged_log: ecAppEvent is 0x13.";
        banGpu();
        return;
    default:
        return;
    }
}

void GraphicsAccessoryManager::gpuDisengageProcess()
{
    qDebug() << "GraphicsDisengaged_log: Received graphics disengaged signal, begin disengagement process.";
    if (!gpuActiveProcessDoneFlag) {
        qDebug() << "GraphicsDisengaged_log: graphics disable process for first doesnot finished.";
        return;
    }
    qDebug() << "GraphicsDisengaged_log: Start the graphics disengagement process.";
    // Zero also covers the user answering no, so the failure dialog appears only for real errors.
    if (handleGpuKeyEvent() == 0) {
        qDebug() << "GraphicsDisengaged_log: Graphics disengagement process finished.";
        return;
    }
    qDebug() << "GraphicsDisengaged_log: Graphics disengagement process failed.";
    runVornServiceGui(QStringLiteral("--graphics-disengaged-failed"));
}

void GraphicsAccessoryManager::pushDisengagedGraphics()
{
    vornPipeServer::pushEventToClient(QStringLiteral("disengagedGraphics"), QString());
}

// Handles a disengage event according to its data byte. A key press asks the user first, and a no
// ends with 0, without touching the card or reporting. An event without the key bit leaves the
// card alone and just reports the current state. Gives -1 for a failed read or report and -2 when
// the card could not be disabled.
int GraphicsAccessoryManager::handleGpuKeyEvent()
{
    std::uint8_t eventData = 0;
    if (hal().readXdata(ec::XEC_APP_EVENT_DATA, &eventData) != 0) {
        qDebug() << "GraphicsDisengaged_log: read ecAppEventData from xdata when receive gpukeyevent failed.";
        return -1;
    }
    int data = getGpuDriverData();
    if (data == -1)
        return -1;
    if (eventData & ec::APP_EVENT_DATA_BY_KEY) {
        // Only 1 means yes. A dialog that could not be started gives 0 and so keeps the card
        // running.
        if (runVornServiceGui(QStringLiteral("--disengaged-graphics")) != 1) {
            qDebug() << "GraphicsDisengaged_log: click no when second check.";
            return 0;
        }
        qDebug() << "GraphicsDisengaged_log: click yes when second check.";
        // Clients are told before the card goes away, and the wait gives them time to react.
        pushDisengagedGraphics();
        vorn::timing::sleep(timing::gpuDisengagePushWaitMs);
        if (disableGpuAndAudio() != 0) {
            qDebug() << "GraphicsDisengaged_log: ban gpu failed.";
            return -2;
        }
        // The byte was read before the card was disabled, so the started bit has to be removed by
        // hand.
        data &= ~ec::PEG_STATE_STARTED;
    } else {
        qDebug() << "GraphicsDisengaged_log: do nothing to gpu.";
    }
    if (reportGpuState(data, EcLock::HeldByCaller) != 0)
        return -1;
    qDebug() << "GraphicsDisengaged_log: handle gpukeyevent to set gpu state finish.";
    return 0;
}

// Shared body of the two bans. The wait comes first whether or not clients are told, and the
// outcome is only logged: nothing is reported to the EC and the caller learns of no failure.
void GraphicsAccessoryManager::runBanDisable(const char* beginLog, int waitMs, bool push)
{
    qDebug() << beginLog;
    if (push)
        pushDisengagedGraphics();
    vorn::timing::sleep(waitMs);
    if (disableGpuAndAudio() == 0)
        qDebug() << "GraphicsDisengaged_log: ban gpu successed for mcu update.";
    else
        qDebug() << "GraphicsDisengaged_log: ban gpu failed for mcu update.";
}

void GraphicsAccessoryManager::banGpu()
{
    runBanDisable("GraphicsDisengaged_log: begin to ban gpu.", timing::gpuDisengagePushWaitMs, true);
}

void GraphicsAccessoryManager::banGpuForMcuUpdate()
{
    runBanDisable("GraphicsDisengaged_log: begin to ban gpu for mcu update.", timing::gpuMcuUpdateBanWaitMs, false);
}

// Works without a dialog, a push to clients or an EC report, and returns only after the disable
// attempts have ended. The dock check avoids running through all the retries when there is no card
// to stop.
void GraphicsAccessoryManager::disableForPowerEvent()
{
    qDebug().noquote().nospace() << "PowerEvent: prepareForSuspend triggered. gpuActiveStatusFlag=" << gpuActiveStatusFlag.load();
    if (!isGraphicsDockAttached()) {
        qDebug() << "PowerEvent: model is not 4060/5060, skip GPU suspend handling.";
        return;
    }
    if (disableGpuAndAudio() == 0)
        qDebug() << "PowerEvent: GPU disabled for suspend.";
    else
        qDebug() << "PowerEvent: disable GPU before suspend failed.";
}

void GraphicsAccessoryManager::prepareForSuspend()
{
    disableForPowerEvent();
}

void GraphicsAccessoryManager::handleShutdown()
{
    qDebug() << "PowerEvent: handleShutdown (logoff/shutdown)";
    disableForPowerEvent();
}

// The dock is checked when the timer fires, not at resume, so the model read after the delay
// decides. Passing this as context drops the timer if the object is destroyed first.
void GraphicsAccessoryManager::handleResume()
{
    QTimer::singleShot(vorn::timing::scaled(timing::gpuResumeEngageDelayMs), this, [this] {
        if (!isGraphicsDockAttached()) {
            qDebug() << "PowerEvent: handleResume model is not 4060/5060, skip GPU resume handling.";
            return;
        }
        // Its waits and a dialog nobody answers must not hold up the main thread.
        QThreadPool::globalInstance()->start([this] { runResumeEngage(); });
    });
}

// Runs on a pool thread that does not hold ecMutex, hence TakenPerReport: the mutex is held for
// the EC writes alone and stays free during the waits and the dialog.
void GraphicsAccessoryManager::runResumeEngage()
{
    const int result = gpuActiveProcess(EcLock::TakenPerReport);
    qDebug().noquote().nospace() << "PowerEvent: handleResume result " << result;
}

} // namespace vornAccessoryManager
