/*
 * Applies a power mode to the EC and saves it once the EC has taken it. setEcPowerMode,
 * setVornPowerMode and applyStoredPowerMode hold modeChange from the start of a change to its
 * save, and the EC transactions inside take ecMutex one after another. A mode reaches the EC
 * either as one preset byte or as the PL1, PL2 and PL4 sequence of applyPowerLimits. As ecMutex is
 * not recursive, getProductPowerMode and setProductPowerMode must be called without it, while
 * chooseLimits and the limit helpers rely on their caller holding it.
 */
#include "EcPowerModeManager.h"

#include "EcDirverControllerHal.h"
#include "EcDirverReader.h"
#include "EcMutex.h"
#include "PowerModeFile.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QMutexLocker>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;
using vornDeviceInfos::EcDirverControllerHal;
using vornDeviceInfos::ecMutex;

namespace {

// A read-back within this distance of the value written is what the EC applied.
constexpr int kLimitTolerance = 10;
// The product power mode that no EC holds: written for a mode that is none.
constexpr std::uint8_t kNoProductPowerMode = 100;
constexpr int kAutoControlAttempts = 5;
// Also the answer when the preset cannot be read, so a failed read sends balance and the stored
// mode down the power-limit path.
constexpr int kNoPreset = 3;

// Log wording only; a value other than high or balance reads as "low".
const char* modeWord(int mode)
{
    switch (mode) {
    case PowerModeHigh: return "high";
    case PowerModeBalance: return "balance";
    default: return "low";
    }
}

EcDirverControllerHal* hal()
{
    return EcDirverControllerHal::instance();
}

// The mode that the EC took is kept for the next "first"; a file that cannot
// be written is only logged, the change stands.
void storeSetMode(int mode)
{
    switch (saveStoredPowerMode(mode)) {
    case SaveResult::NotCreated:
        qDebug().nospace() << "Failed to create the configuration file but set ec powermode to "
                           << modeWord(mode) << " successed.";
        break;
    case SaveResult::WriteError:
        qDebug().nospace() << "Error writing to the configuration file but set ec powermode to "
                           << modeWord(mode) << " successed.";
        break;
    case SaveResult::Saved:
        break;
    }
}

} // namespace

// Built on the first call, which C++ makes thread-safe, and destroyed at normal process exit.
EcPowerModeManager* EcPowerModeManager::instance()
{
    static EcPowerModeManager manager;
    return &manager;
}

EcPowerModeManager::EcPowerModeManager()
{
    qDebug() << "EcPowerModeManager object is created.";
}

EcPowerModeManager::~EcPowerModeManager()
{
    qDebug() << "EcPowerModeManager object is killed.";
}

// One hold of ecMutex spans write, wait and read-back, so no other holder can change the register
// in between. The byte read is compared with the whole int, so mode must lie in 0-255: 256 would
// be written as 0 and could never match.
int EcPowerModeManager::setEcPowerCtrlMode(int mode)
{
    const QMutexLocker lock(&ecMutex);
    if (hal()->writeXdata(ec::EC_POWERMODE_PL_CTRL, static_cast<std::uint8_t>(mode)) != 0)
        return -1;
    vorn::timing::sleep(timing::powerControlReadBackWaitMs);
    std::uint8_t readBack = 0;
    if (hal()->readXdata(ec::EC_POWERMODE_PL_CTRL, &readBack) != 0)
        return -1;
    if (readBack == mode)
        return 0;
    qDebug() << "set ec powerctrlmode failed with unexpected number.  Expect: " << mode << int(readBack);
    return -2;
}

// Manual control has to be in place before the stored mode is applied. If it fails, the stored
// mode is not tried and firstPowerMode keeps its value, -10 when nothing was applied before. The
// result of applying is logged, not returned.
void EcPowerModeManager::powerModeControlFirst()
{
    if (setEcPowerCtrlMode(ec::PL_CTRL_MANUAL) != 0) {
        qDebug() << "failed to set ec powermode to manual when begin.";
        vorn::timing::sleep(timing::powerModeFirstFailWaitMs);
        return;
    }
    qDebug() << "applyStoredPowerMode result:" << applyStoredPowerMode();
}

// Stops at the first success. ecMutex is free during the waits between attempts, because
// setEcPowerCtrlMode releases it on return; after five failures the method returns with nothing
// but the warnings to show for it.
void EcPowerModeManager::powerModeControlLast()
{
    for (int attempt = 0; attempt < kAutoControlAttempts; ++attempt) {
        if (setEcPowerCtrlMode(ec::PL_CTRL_AUTOMATIC) == 0)
            return;
        qWarning() << "Warning!!! Failed to set Ec Power Control Mode to Auto when app closing!!!";
        vorn::timing::sleep(timing::powerModeLastRetryWaitMs);
    }
}

int EcPowerModeManager::applyStoredPowerMode()
{
    const QMutexLocker lock(&modeChange);
    const StoredPowerMode stored = readStoredPowerMode();
    // The text must match exactly, so the conversion below cannot fail: "2" is applied as low,
    // while "3" or "02" falls through to balance.
    if (stored.state == StoredPowerMode::Read
        && (stored.text == QLatin1String("0") || stored.text == QLatin1String("1")
            || stored.text == QLatin1String("2"))) {
        const int mode = stored.text.toInt();
        // An EC with a preset holds the mode there, where the control centre sets it.
        const bool applied =
            getProductPowerMode() != kNoPreset ? changeProductPowerMode(mode) : changeEcPowerMode(mode) == 0;
        // On failure the file keeps its earlier text, since both change methods store only after a
        // successful apply. The next "first" then tries the same mode again.
        firstPowerMode = applied ? mode : -2;
        return applied ? 0 : -2;
    }
    // Missing, unreadable or unexpected: balance, saved as "1".
    int applied = 0;
    // setEcPowerModeBalance asks for the preset itself, so an unreadable or unexpected file on an
    // EC with a preset ends in the preset too. Its failures can be -1 or -2; the test below turns
    // both into -2.
    if (stored.state == StoredPowerMode::Missing && getProductPowerMode() != kNoPreset)
        applied = setProductPowerMode(PowerModeBalance) ? 0 : -2;
    else
        applied = setEcPowerModeBalance();
    if (applied != 0) {
        firstPowerMode = -2;
        return -2;
    }
    // Set before the save, because balance is in force even when the file cannot be written. The
    // save is called directly, not through storeSetMode, as its result decides between 0 and -1.
    firstPowerMode = PowerModeBalance;
    return saveStoredPowerMode(PowerModeBalance) == SaveResult::Saved ? 0 : -1;
}

int EcPowerModeManager::setEcPowerMode(int mode)
{
    const QMutexLocker lock(&modeChange);
    return changeEcPowerMode(mode);
}

// Failures of the apply step are folded into -1, which keeps -2 for an invalid mode. A failed PL1
// write, for example, is -2 from applyPowerLimits and -1 from here. The mode is stored only after
// success.
int EcPowerModeManager::changeEcPowerMode(int mode)
{
    int result = 0;
    switch (mode) {
    case PowerModeHigh: result = setEcPowerModeHigh(); break;
    case PowerModeBalance: result = setEcPowerModeBalance(); break;
    case PowerModeLow: result = setEcPowerModeLow(); break;
    default:
        qDebug() << "Invalid behavior input for setEcPowerMode.";
        return -2;
    }
    if (result != 0)
        return -1;
    storeSetMode(mode);
    return 0;
}

bool EcPowerModeManager::setVornPowerMode(int mode)
{
    const QMutexLocker lock(&modeChange);
    return changeProductPowerMode(mode);
}

// True means that the preset was read back as written; a failed save does not change it.
bool EcPowerModeManager::changeProductPowerMode(int mode)
{
    if (!setProductPowerMode(mode))
        return false;
    storeSetMode(mode);
    return true;
}

// High and low go straight to the limit registers; only balance asks for a preset first.
int EcPowerModeManager::setEcPowerModeHigh()
{
    return applyPowerLimits(PowerModeHigh);
}

int EcPowerModeManager::setEcPowerModeBalance()
{
    // An EC with a preset applies balance itself.
    if (getProductPowerMode() != kNoPreset)
        return setProductPowerMode(PowerModeBalance) ? 0 : -2;
    return applyPowerLimits(PowerModeBalance);
}

int EcPowerModeManager::setEcPowerModeLow()
{
    return applyPowerLimits(PowerModeLow);
}

// Runs inside the transaction of applyPowerLimits. The Zuno table is reached in two ways, by the
// link model the reader holds or by the supply mode read from the EC, and only then is the
// charging state read, with its extra wait. A failed supply read is passed on as -1, which no byte
// value can equal.
PowerLimits EcPowerModeManager::chooseLimits(PowerMode mode)
{
    if (vornDeviceInfos::EcDirverReader::instance()->mcuLinkModel == ec::ACCESSORY_ZUNO)
        return zunoPowerLimits(mode, readZunoCharging() == 1);
    std::uint8_t supply = 0;
    const int supplyMode = hal()->readXdata(ec::XEC_POWER_SUPPLY_MODE, &supply) == 0 ? supply : -1;
    if (supplyMode == kZunoSupplyMode)
        return zunoPowerLimits(mode, readZunoCharging() == 1);
    return supplyPowerLimits(mode, supplyMode);
}

// The limits are chosen under the same lock that covers their writes, so no other EC transaction
// comes between reading the supply state and acting on it. Each limit is verified before the next
// is written, and the fan mode follows only when all three have passed.
int EcPowerModeManager::applyPowerLimits(PowerMode mode)
{
    const QMutexLocker lock(&ecMutex);
    const PowerLimits limits = chooseLimits(mode);
    const struct {
        std::uint16_t limit;
        std::uint16_t check;
        int value;
    } steps[] = {{ec::EC_POWERMODE_PL1, ec::EC_POWERMODE_PL1_CHECK, limits.pl1},
                 {ec::EC_POWERMODE_PL2, ec::EC_POWERMODE_PL2_CHECK, limits.pl2},
                 {ec::EC_POWERMODE_PL4, ec::EC_POWERMODE_PL4_CHECK, limits.pl4}};
    // The first failing step ends the sequence; what was written stays written.
    for (const auto& step : steps) {
        vorn::timing::sleep(timing::powerLimitStepWaitMs);
        if (setEcPowerLimit(step.limit, step.value) != 0)
            return -2;
        // A failed read, -2 from the check, and a value out of range, -1, are both reported as -1
        // here; -2 is left for a failed write.
        if (checkEcPowerLimit(step.check, step.value) != 0)
            return -1;
    }
    vorn::timing::sleep(timing::powerLimitStepWaitMs);
    // The limits already hold at this point, so a failed fan write is logged and the mode still
    // counts as set.
    if (hal()->writeXdata(ec::XEC_FAN_MODE, limits.fanMode) != 0)
        qDebug() << "set fan mode failed with " << int(limits.fanMode);
    return 0;
}

// Only the low eight bits of value are written, so it must lie in 0-255.
int EcPowerModeManager::setEcPowerLimit(int address, int value)
{
    return hal()->writeXdata(static_cast<std::uint16_t>(address), static_cast<std::uint8_t>(value)) == 0
        ? 0
        : -1;
}

// The wait gives the EC time to apply the limit. For value 45, read-backs from 35 to 55 pass. The
// bounds are computed as int, so a value of 5 gives -5 to 15 without wrapping.
int EcPowerModeManager::checkEcPowerLimit(int address, int value)
{
    vorn::timing::sleep(timing::powerLimitCheckWaitMs);
    std::uint8_t applied = 0;
    if (hal()->readXdata(static_cast<std::uint16_t>(address), &applied) != 0)
        return -2;
    return applied >= value - kLimitTolerance && applied <= value + kLimitTolerance ? 0 : -1;
}

int EcPowerModeManager::getProductPowerMode()
{
    const QMutexLocker lock(&ecMutex);
    std::uint8_t preset = 0;
    if (hal()->readXdata(ec::XEC_POWER_MODE, &preset) != 0)
        return kNoPreset;
    switch (preset) {
    case ec::POWER_MODE_HIGH: return PowerModeHigh;
    case ec::POWER_MODE_BALANCE: return PowerModeBalance;
    case ec::POWER_MODE_LOW: return PowerModeLow;
    default: return kNoPreset;
    }
}

// Unlike a power limit, the preset must read back exactly. False can therefore also follow a write
// that went through, when the read fails or shows another byte.
bool EcPowerModeManager::setProductPowerMode(int mode)
{
    const QMutexLocker lock(&ecMutex);
    std::uint8_t value = kNoProductPowerMode;
    switch (mode) {
    case PowerModeHigh: value = ec::POWER_MODE_HIGH; break;
    case PowerModeBalance: value = ec::POWER_MODE_BALANCE; break;
    case PowerModeLow: value = ec::POWER_MODE_LOW; break;
    default: break;
    }
    if (hal()->writeXdata(ec::XEC_POWER_MODE, value) != 0)
        return false;
    vorn::timing::sleep(timing::productPowerModeReadBackWaitMs);
    std::uint8_t readBack = 0;
    return hal()->readXdata(ec::XEC_POWER_MODE, &readBack) == 0 && readBack == value;
}

// The return value says whether the status is known, not whether charging is on; that is in
// smartChargingStatus. An unrecognised result sets it to 0, so a caller must look at the return
// value to tell "off" from "unknown".
bool EcPowerModeManager::getSmartChargingStatus()
{
    const QMutexLocker lock(&ecMutex);
    const int stored = hal()->readEeprom(ec::EEP_SMART_CHARGING);
    if (stored == ec::SMART_CHARGING_OFF || stored == ec::SMART_CHARGING_ON) {
        smartChargingStatus = stored == ec::SMART_CHARGING_ON ? 1 : 0;
        return true;
    }
    smartChargingStatus = 0;
    qDebug() << "Get smart charge status failed with " << stored;
    return false;
}

// The cached status follows only a successful write; after a failure it keeps its last value.
bool EcPowerModeManager::setSmartChargingStatus(bool on)
{
    const QMutexLocker lock(&ecMutex);
    const std::uint8_t value = on ? ec::SMART_CHARGING_ON : ec::SMART_CHARGING_OFF;
    if (hal()->writeEeprom(ec::EEP_SMART_CHARGING, value) != 0) {
        qDebug().nospace() << "Set smart charging status: " << int(value) << " failed.";
        return false;
    }
    smartChargingStatus = on ? 1 : 0;
    return true;
}

// A failed read counts as not charging, so chooseLimits then picks the limits for a Zuno that is
// not charging.
int EcPowerModeManager::readZunoCharging()
{
    vorn::timing::sleep(timing::zunoChargingReadWaitMs);
    std::uint8_t status = 0;
    if (hal()->readXdata(ec::XEC_ZUNO_CHARGING_STATUS, &status) != 0)
        return 0;
    return status & ec::ZUNO_CHARGING_BIT ? 1 : 0;
}

} // namespace vornAccessoryManager
