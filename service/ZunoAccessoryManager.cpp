/*
 * Reads the battery, charging, key and light values from EC registers and runs application
 * commands for the rest. A plain reading is one register access whose failure becomes a fixed
 * value. A command read writes its code to XEC_APP_CMD, waits, then takes the answer from the data
 * registers, so nothing else may use those registers in between; ecMutex guards that, held by the
 * caller or taken here. LED writes also pause the polling loop through a count of writes in
 * progress.
 */
#include "ZunoAccessoryManager.h"

#include "AppCommand.h"
#include "EcDirverControllerHal.h"
#include "EcDirverReader.h"
#include "EcMutex.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;

namespace {

// Returns int so that a caller can choose a fallback no byte can equal, such as -1. With 255 as
// the fallback, a failed read and a register that holds 255 look the same.
int readOr(std::uint16_t address, int failed)
{
    const ByteRead read = readAppByte(address);
    return read.ok ? read.value : failed;
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace

ZunoAccessoryManager* ZunoAccessoryManager::instance()
{
    static ZunoAccessoryManager manager;
    return &manager;
}

ZunoAccessoryManager::ZunoAccessoryManager()
{
    qDebug() << "ZunoAccessoryManager object is created.";
}

ZunoAccessoryManager::~ZunoAccessoryManager()
{
    qDebug() << "ZunoAccessoryManager object is killed.";
}

int ZunoAccessoryManager::getVornBatteryNum()
{
    return readOr(ec::XEC_BATTERY_NUM, 255);
}

int ZunoAccessoryManager::getZunoBatteryNum()
{
    return readOr(ec::XEC_ZUNO_BATTERY_NUM, 255);
}

int ZunoAccessoryManager::getVornChargingStatus()
{
    // The mask is applied before the choice, so other bits of the register do not matter, and the
    // fallback 0 reads as not charging.
    return readOr(ec::XEC_CHARGING_STATUS, 0) & ec::CHARGING_BIT ? 1 : 0;
}

int ZunoAccessoryManager::getZunoChargingStatus()
{
    return readOr(ec::XEC_ZUNO_CHARGING_STATUS, 0) & ec::ZUNO_CHARGING_BIT ? 1 : 0;
}

int ZunoAccessoryManager::getZunoLedLight()
{
    if (vornDeviceInfos::EcDirverControllerHal::instance()->writeXdata(ec::XEC_APP_CMD, ec::APP_EC_LED_READ) != 0)
        return -1;
    // The EC needs time to put its answer in the data register; read at once, it could still hold
    // the data of an earlier command.
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    return readOr(ec::XEC_APP_CMD_DATA0, -1);
}

// Reading consumes the key: the register is set back to 0, so that the next pass of the polling
// loop does not report the same press again.
int ZunoAccessoryManager::getzunoModeKey()
{
    const ByteRead key = readAppByte(ec::XEC_APP_EVENT, 255);
    // Nothing to clear when no key was pressed or the EC did not answer.
    if (key.ok && key.value != 0)
        vornDeviceInfos::EcDirverControllerHal::instance()->writeXdata(ec::XEC_APP_EVENT, 0);
    return key.value;
}

QString ZunoAccessoryManager::getVornZunoSnCode()
{
    qDebug() << "start to get zuno sn code.";
    // Held until the last byte is read, since another command in between would replace the data
    // registers.
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    if (vornDeviceInfos::EcDirverControllerHal::instance()->writeXdata(ec::XEC_APP_CMD, ec::APP_EC_SN_READ) != 0)
        return QStringLiteral("default");
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    std::uint8_t bytes[7] = {};
    for (int i = 0; i < 7; ++i) {
        const ByteRead read = readAppByte(static_cast<std::uint16_t>(ec::XEC_APP_CMD_DATA0 + i));
        // One failed byte discards the whole number, so that a partly read one is never returned.
        if (!read.ok)
            return QStringLiteral("default");
        bytes[i] = read.value;
    }
    // The last data byte is the most significant.
    QString code;
    // Each byte gives two digits, padded with a zero, so the length is fixed: bytes[6] = 0x0a and
    // bytes[5] = 0x1b begin the code with "0A1B".
    for (int i = 6; i >= 0; --i)
        code += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
    code = code.toUpper();
    qDebug().noquote() << "Zuno SN code:" << code;
    return code;
}

void ZunoAccessoryManager::setZunoLedLight(int level)
{
    // Paused before the lock: the polling loop must not take the EC between two writes of a burst.
    beginLedWrite();
    qDebug().noquote() << "ZunoAccessoryManager start to set zuno led light." << level << now();
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    // Only the low eight bits of level are sent, so 256 would go out as 0. A negative result means
    // that no step failed.
    const int failed = writeAppCommand({static_cast<std::uint8_t>(level)}, ec::APP_EC_LED_WRITE);
    if (failed == 0)
        qDebug() << "ZunoAccessoryManager begin to set zuno led light failed.";
    else if (failed == 1)
        qDebug() << "ZunoAccessoryManager finish to set zuno led light failed.";
    // Reached after a failed write too; a return added above it would leave the polling loop
    // paused. ecMutex is still held here, so code under m_ledWritesMutex must not take ecMutex.
    endLedWrite();
}

// The count and the pause change together: a write that begins while another
// ends can neither be unpaused by it nor take the count below zero.
void ZunoAccessoryManager::beginLedWrite()
{
    const QMutexLocker lock(&m_ledWritesMutex);
    ++pendingLedWrites;
    vornDeviceInfos::EcDirverReader::instance()->pollingPaused = true;
}

void ZunoAccessoryManager::endLedWrite()
{
    const QMutexLocker lock(&m_ledWritesMutex);
    // With two overlapping writes the count goes 1, 2, 1, 0: the first to end leaves the pause in
    // place and the second lifts it.
    if (--pendingLedWrites > 0)
        return;
    vornDeviceInfos::EcDirverReader::instance()->pollingPaused = false;
    qDebug().noquote() << "ZunoAccessoryManager finish to set zuno led light All Finished." << now();
}

void ZunoAccessoryManager::setZunoWakeUpValue(int value)
{
    qDebug() << "start to set wakeup value: " << value;
    const QMutexLocker lock(&vornDeviceInfos::ecMutex);
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    const int failed = writeAppCommand({static_cast<std::uint8_t>(value)}, ec::APP_EC_WAKEUP_WRITE);
    if (failed >= 0)
        qDebug() << "set wakeup value failed: " << value;
}

} // namespace vornAccessoryManager
