// The body of the EC polling thread: the first detection of the accessory,
// then passes that notice attachments and removals and follow a Zuno
// accessory's values, pushing every change to the control centre.
#include "EcDirverReader.h"

#include "EcDirverControllerHal.h"
#include "EcMutex.h"
#include "EcPowerModeManager.h"
#include "GraphicsAccessoryManager.h"
#include "ServiceSendQueue.h"
#include "ServiceTiming.h"
#include "ZunoAccessoryManager.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

namespace vornDeviceInfos {

namespace {

// The local status and code of a pass before their reads: neither is a value the EC gives.
constexpr std::uint8_t kNotReadInPass = 250;

// The type word pushed when the code changes to it; nullptr: no push.
const char* changeWord(std::uint8_t code)
{
    const ec::AccessoryCode* known = ec::findAccessoryCode(code);
    return known ? known->typeWord : nullptr;
}

bool isGraphicsDock(std::uint8_t code)
{
    return code == ec::ACCESSORY_GRAPHICS || code == ec::ACCESSORY_GRAPHICS_DUNE
        || code == ec::ACCESSORY_GRAPHICS_CIRRA;
}

} // namespace

void EcDirverReader::run()
{
    qDebug() << "EcDirverReaderRun() ThreadId()-------: " << QThread::currentThreadId();
    qDebug() << "mcuLinkModel is " << mcuLinkModel.load();
    // A silent EC keeps the thread here: no pass runs before the EC has answered once.
    do {
        // While an EC update owns the EC the detection would fail at once and
        // push its failure values again and again: it waits for the gate.
        if (!ecUpdatePaused)
            getAccessoryTypeForFirst();
        vorn::timing::sleep(timing::pollStepWaitMs);
    } while (!EcDirverControllerHal::instance()->ecAnswered() && !isInterruptionRequested());
    if (isInterruptionRequested())
        return;
    qDebug() << "getAccessoryTypeForFirst finish normal.";
    vorn::timing::sleep(timing::firstDetectionSettleMs);
    vornAccessoryManager::EcPowerModeManager::instance()->getSmartChargingStatus();

    while (!isInterruptionRequested()) {
        if (!isPaused()) {
            vorn::timing::sleep(timing::pollStepWaitMs);
            const QMutexLocker lock(&ecMutex);
            // Asked again with the EC held: a pause that came meanwhile (a
            // burst of LED writes now waiting for the lock) keeps the pass out.
            if (!isPaused())
                pollPass();
        }
        vorn::timing::sleep(timing::pollStepWaitMs);
    }
}

bool EcDirverReader::isPaused() const
{
    return ecUpdatePaused || mcuUpdatePaused || pollingPaused;
}

void EcDirverReader::pollPass()
{
    checkAccessoryChange();
    vorn::timing::sleep(timing::pollStepWaitMs);
    if (graphicsAttached)
        vornAccessoryManager::GraphicsAccessoryManager::instance()->handleEcAppEvent();
    if (mcuLinkModel == ec::ACCESSORY_ZUNO)
        pushZunoValues(false);
}

void EcDirverReader::getAccessoryTypeForFirst()
{
    qDebug() << "getAccessoryTypeForFirst Enter |";
    const QMutexLocker lock(&ecMutex);
    vornAccessoryManager::ZunoAccessoryManager* zuno = vornAccessoryManager::ZunoAccessoryManager::instance();
    EcDirverControllerHal* hal = EcDirverControllerHal::instance();
    pushValue(vornChargingStatus, zuno->getVornChargingStatus(), "getVornChargingStatus", true);
    pushValue(vornBatteryNum, zuno->getVornBatteryNum(), "getVornBatteryNum", true);

    std::uint8_t value = mcuLinkStatus;
    if (hal->readXdata(ec::XEC_MCU_LINK_STATUS, &value) == 0)
        mcuLinkStatus = value;
    qDebug() << "getAccessoryTypeForFirst mcuLinkStatus: " << mcuLinkStatus.load();
    if (mcuLinkStatus == ec::MCU_LINK_LINKED) {
        qDebug() << "Connected with accessory!";
        value = mcuLinkModel;
        if (hal->readXdata(ec::XEC_MCU_LINK_MODEL, &value) == 0)
            mcuLinkModel = value;
        const ec::AccessoryCode* known = ec::findAccessoryCode(mcuLinkModel);
        if (!known) {
            qDebug().nospace() << ec::kUnknownAccessoryLog << mcuLinkModel.load();
            mcuLinkModel = kNotReadYet;
        } else {
            qDebug() << known->detectionLog;
            graphicsAttached = isGraphicsDock(known->code);
            if (graphicsAttached)
                vornAccessoryManager::GraphicsAccessoryManager::instance()->gpuActiveProcessFirst();
            if (known->code == ec::ACCESSORY_ZUNO)
                pushZunoValues(true);
        }
    } else {
        qDebug() << "Connected without accessory!";
        mcuLinkModel = 0;
        mcuLinkStatus = 0;
    }
    qDebug() << "getAccessoryTypeForFirst Leave |";
}

void EcDirverReader::checkAccessoryChange()
{
    EcDirverControllerHal* hal = EcDirverControllerHal::instance();
    std::uint8_t status = kNotReadInPass;
    hal->readXdata(ec::XEC_MCU_LINK_STATUS, &status);
    if (status != ec::MCU_LINK_LINKED) {
        if (status != mcuLinkStatus) {
            qDebug() << "Accessory is disconnected.";
            mcuLinkModel = 0;
            graphicsAttached = false;
            push("changeAccessoryType", QLatin1String(ec::kNoAccessoryWord));
        }
        mcuLinkStatus = status;
        return;
    }
    mcuLinkStatus = status;
    std::uint8_t code = kNotReadInPass;
    hal->readXdata(ec::XEC_MCU_LINK_MODEL, &code);
    if (code == mcuLinkModel)
        return;
    // An unknown code (a failed read too) stays cached, so the next good read counts as a change.
    mcuLinkModel = code;
    qDebug() << "Accessory is connected.";
    const char* word = changeWord(code);
    if (!word)
        return;
    qDebug() << "now Accessory is" << (code == ec::ACCESSORY_GRAPHICS_CIRRA ? "graphics cirra" : word);
    graphicsAttached = isGraphicsDock(code);
    push("changeAccessoryType", QLatin1String(word));
    // Called here, not through the signal: the engage runs inside this pass's hold of ecMutex.
    if (graphicsAttached)
        vornAccessoryManager::GraphicsAccessoryManager::instance()->handleGraphicsConnectSignal();
}

void EcDirverReader::pushZunoValues(bool always)
{
    vornAccessoryManager::ZunoAccessoryManager* zuno = vornAccessoryManager::ZunoAccessoryManager::instance();
    pushValue(zunoLedLevel, zuno->getZunoLedLight(), "getZunoLedLight", always);
    pushValue(zunoChargingStatus, zuno->getZunoChargingStatus(), "getZunoChargingStatus", always);
    pushValue(zunoBatteryNum, zuno->getZunoBatteryNum(), "getZunoBatteryNum", always);
    pushValue(vornChargingStatus, zuno->getVornChargingStatus(), "getVornChargingStatus", always);
    pushValue(vornBatteryNum, zuno->getVornBatteryNum(), "getVornBatteryNum", always);
    if (always)
        return;
    const int modeKey = zuno->getzunoModeKey();
    if (modeKey == 0)
        return;
    // Each press counts: an event, not a value to replace.
    vornPipeServer::pushEventToClient(QStringLiteral("getzunoModeKey"), QString::number(modeKey));
    qDebug() << "ec Loop2" << modeKey
             << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

void EcDirverReader::pushValue(std::atomic<int>& cached, int value, const char* name, bool always)
{
    if (!always && cached == value)
        return;
    cached = value;
    push(name, QString::number(value));
}

void EcDirverReader::push(const char* name, const QString& data)
{
    vornPipeServer::pushToClient(QString::fromLatin1(name), data);
}

} // namespace vornDeviceInfos
