#include "core/deviceinfo/PowerManager.h"

#include "core/base/EventWait.h"
#include "core/base/FirmwareFlashers.h"
#include "core/base/VornTiming.h"
#include "keyboard/Keyboard.h"
#include "sysinfo/SystemRoot.h"
#include "system/DisplayPower.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QThread>

namespace {

using vorn::power::PowerSource;
using vorn::power::PowerStatus;
namespace timing = vorn::core::timing;

// Written in this order; balanced is left active.
const QUuid powerSaverScheme(QStringLiteral("{a1841308-3541-4fab-bc81-f71556f20b4a}"));
const QUuid highPerformanceScheme(QStringLiteral("{8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c}"));
const QUuid balancedScheme(QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}"));

const QString noPowerModeFile = QStringLiteral("./noPowerMode.ini");
const QString noPowerModeKey = QStringLiteral("noPowerPreviousMode");

// The sleep-button actions of the system: 0 do nothing .. 4 turn off the display.
constexpr int highestAction = 4;

QDebug log()
{
    return qDebug().noquote().nospace();
}

} // namespace

PowerManager* PowerManager::instance()
{
    static PowerManager* const one = new PowerManager();
    return one;
}

PowerManager::PowerManager()
    : buttonsSubGroup(QStringLiteral("{4f971e89-eebd-4455-a8de-9e59040e7347}"))
    , sleepButtonSetting(QStringLiteral("{96996bc0-ad50-47ec-923b-6f41874dd9eb}"))
    , powerLibrary(QStringLiteral("./function/powrprof"))
    , powerStatus(vorn::sysinfo::systemRoot())
    , pollTimer(new QTimer(this))
{
    qDebug() << "PowerManager:" << QThread::currentThreadId() << this;
    connect(this, &PowerManager::powerAdapterConnected, this, &PowerManager::onPowerAdapterConnected);
    connect(this, &PowerManager::powerAdapterRemoved, this, &PowerManager::onPowerAdapterRemoved);
    connect(pollTimer, &QTimer::timeout, this, &PowerManager::updatePowerSchemeBehavior);
    connect(pollTimer, &QTimer::timeout, this, &PowerManager::checkPowerAdapterStatus);
    connect(pollTimer, &QTimer::timeout, this, [this] {
        if (restoreWhenFlashersEnd && !vorn::core::aFirmwareFlasherRuns()) {
            restoreWhenFlashersEnd = false;
            getNoPowerModeFromLocal();
        }
    });
    pollTimer->start(vorn::timing::scaled(timing::powerPollIntervalMs));
    getNoPowerModeFromLocal();
    // The page reports its choice through setIndex once its list is built;
    // until then a parking keeps the behaviour in force, not a made-up one.
    // Read without recording it as reported, so the first tick still tells
    // the page.
    index = int(readCurrentBehavior());
}

PowerManager::~PowerManager()
{
    pollTimer->stop();
    delete pollTimer;
}

quint32 PowerManager::getSleepButtonBehavior(PowerSource source, quint32& value)
{
    QUuid active;
    if (const quint32 code = powerLibrary.getActiveScheme(&active))
        return code;
    return powerLibrary.readValueIndex(source, active, buttonsSubGroup, sleepButtonSetting, &value);
}

quint32 PowerManager::getSleepButtonBehaviorDC(quint32& dcIndex)
{
    return getSleepButtonBehavior(PowerSource::Dc, dcIndex);
}

quint32 PowerManager::getSleepButtonBehaviorAC(quint32& acIndex)
{
    return getSleepButtonBehavior(PowerSource::Ac, acIndex);
}

quint32 PowerManager::readCurrentBehavior()
{
    quint32 behavior = 0;
    if (const std::optional<PowerStatus> status = powerStatus.read()) {
        const PowerSource source =
            status->batteryFlag == PowerStatus::noSystemBattery ? PowerSource::Ac : PowerSource::Dc;
        quint32 value = 0;
        if (getSleepButtonBehavior(source, value) == 0)
            behavior = value;
    }
    return behavior;
}

quint32 PowerManager::getCurrentBehaviorIndex()
{
    const quint32 behavior = readCurrentBehavior();
    reportedBehavior = int(behavior);
    return behavior;
}

bool PowerManager::writePass(PowerSource source, quint32 value)
{
    for (const QUuid& scheme : {powerSaverScheme, highPerformanceScheme, balancedScheme}) {
        if (powerLibrary.setActiveScheme(scheme) != 0
            || powerLibrary.writeValueIndex(source, scheme, buttonsSubGroup, sleepButtonSetting, value) != 0)
            return false;
    }
    quint32 readBack = 0;
    return getSleepButtonBehavior(source, readBack) == 0 && readBack == value;
}

bool PowerManager::setPowerManager(quint32 value)
{
    // The mains pass runs even when the battery pass failed.
    const bool battery = writePass(PowerSource::Dc, value);
    const bool mains = writePass(PowerSource::Ac, value);
    return battery && mains;
}

bool PowerManager::setPowerManagerDC(quint32 dcIndex)
{
    return writePass(PowerSource::Dc, dcIndex);
}

bool PowerManager::setPowerManagerAC(quint32 acIndex)
{
    return writePass(PowerSource::Ac, acIndex);
}

void PowerManager::setAdapterRemovedBehavior(int behavior_code)
{
    switch (behavior_code) {
    case 0:
        log() << "powermanager set computer to do nothing with behavior_code: " << behavior_code;
        break;
    case 1:
        powerLibrary.setSuspendState(false, false, false);
        log() << "powermanager set computer to sleep with behavior_code: " << behavior_code << ".";
        break;
    case 2:
        powerLibrary.setSuspendState(true, false, false);
        log() << "powermanager set computer to xm with behavior_code: " << behavior_code;
        break;
    case 3:
        vorn::system::displayPower().setDisplayPower(vorn::system::DisplayState::Off);
        log() << "powermanager set computer to close screen with behavior_code: " << behavior_code;
        break;
    default:
        log() << "Invalid behavior input for setAdapterRemovedBehavior with behavior_code: " << behavior_code;
        break;
    }
}

void PowerManager::updatePowerSchemeBehavior()
{
    const std::optional<PowerStatus> status = powerStatus.read();
    if (!status)
        return;
    quint32 value = 0;
    const quint32 code = status->batteryFlag == PowerStatus::noSystemBattery ? getSleepButtonBehaviorAC(value)
                                                                             : getSleepButtonBehaviorDC(value);
    if (code == 0)
        polledBehavior = int(value);
    // Nothing read yet: there is no action to report.
    if (polledBehavior >= 0 && polledBehavior != reportedBehavior) {
        reportedBehavior = polledBehavior;
        emit powerSchemeBehaviorChanged(polledBehavior);
    }
}

// The new state is recorded before the signals go out: their handlers wait
// while processing events, and the ticks inside those waits must compare
// with it, not report the same change again.
void PowerManager::checkPowerAdapterStatus()
{
    const std::optional<PowerStatus> status = powerStatus.read();
    if (!status)
        return;
    const int previousLine = acLineStatus;
    acLineStatus = status->acLineStatus;
    if (acLineStatus == 1 && previousLine == 0)
        emit powerAdapterConnected();
    else if (acLineStatus == 0 && previousLine == 1)
        emit powerAdapterRemoved();

    if (status->batteryLifePercent != batteryLevel) {
        batteryLevel = status->batteryLifePercent;
        log() << "Battery level is " << batteryLevel << "%";
        emit batteryLevelChanged(batteryLevel);
    }
}

void PowerManager::sendCapsLockTap()
{
    using namespace vorn::keyboard;
    keyboard().sendInput({{key::capsLock, KeyMessage::KeyDown}, {key::capsLock, KeyMessage::KeyUp}});
}

// Input activity is what wakes some displays: two taps leave Caps Lock as it was.
void PowerManager::onPowerAdapterConnected()
{
    log() << "power adapter has connected.";
    vorn::system::displayPower().setDisplayPower(vorn::system::DisplayState::On);
    if (!vorn::core::waitProcessingEvents(timing::powerDisplayWakeWaitMs))
        return;
    sendCapsLockTap();
    if (!vorn::core::waitProcessingEvents(timing::powerCapsLockTapGapMs))
        return;
    sendCapsLockTap();
}

void PowerManager::onPowerAdapterRemoved()
{
    log() << "power adapter has removed.";
}

void PowerManager::setIndex(int newIndex)
{
    index = newIndex;
    log() << "powermanager has set index to : " << newIndex;
}

int PowerManager::getPowerAdapterStatusFirst()
{
    const std::optional<PowerStatus> status = powerStatus.read();
    return status ? status->acLineStatus : -1;
}

int PowerManager::getBatteryLevelFirst()
{
    const std::optional<PowerStatus> status = powerStatus.read();
    return status ? status->batteryLifePercent : -1;
}

void PowerManager::saveNoPowerModeToLocal()
{
    log() << index << " :newIndex";
    // Parked already (a flash still runs, or a restore failed): the choice
    // parked then is the one to come back, not the "do nothing" now in force.
    if (QFile::exists(noPowerModeFile)) {
        qDebug() << "noPowerMode.ini kept: the sleep button is parked already.";
        return;
    }
    QSettings parked(noPowerModeFile, QSettings::IniFormat);
    parked.setValue(noPowerModeKey, index);
    parked.sync();
}

// The file stays until its choice is really back in force, so that a failed
// restore is tried again (at the end of the update or at the next start).
void PowerManager::getNoPowerModeFromLocal()
{
    if (!QFile::exists(noPowerModeFile))
        return;
    // A flash under way, whoever started it, keeps the sleep button parked
    // until it has ended: then the poll restores it.
    if (vorn::core::aFirmwareFlasherRuns()) {
        if (!restoreWhenFlashersEnd)
            qDebug() << "noPowerMode.ini kept: a firmware flasher runs; the sleep button comes back when it has ended.";
        restoreWhenFlashersEnd = true;
        return;
    }
    const int parked = QSettings(noPowerModeFile, QSettings::IniFormat).value(noPowerModeKey, 0).toInt();
    log() << parked << " :noPowerPreviousMode value";
    if (parked < 0 || parked > highestAction) {
        qWarning().noquote().nospace() << "noPowerMode.ini holds no sleep-button action: " << parked;
    } else if (!setPowerManager(quint32(parked))) {
        qWarning().noquote() << "noPowerMode.ini kept: the parked action could not be restored.";
        return;
    }
    if (QFile::remove(noPowerModeFile))
        log() << "noPowerMode.ini deleted!";
}
