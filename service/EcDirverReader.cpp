/*
 * Gives other threads direct reads of accessory registers, closes the EC for updates, and formats
 * messages for the pipe. The reads go to the EC under ecMutex and leave the polling loop's cached
 * values alone, so the loop still notices and pushes any change itself. Once the gate is closed
 * they fail at once and return their failure values.
 */
#include "EcDirverReader.h"

#include "EcDirverControllerHal.h"
#include "EcMutex.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace vornDeviceInfos {

// Qt aborts the process when a QThread is destroyed while still running. A plain static object
// would risk that at exit, so only the pointer is static.
EcDirverReader* EcDirverReader::instance()
{
    // A thread object: made once, never destroyed while the process runs.
    static EcDirverReader* const reader = new EcDirverReader;
    return reader;
}

EcDirverReader::EcDirverReader()
{
    qDebug() << "EcDirverReader object is Created!";
}

EcDirverReader::~EcDirverReader()
{
    qDebug() << "EcDirverReader object is kill!";
}

void EcDirverReader::pauseEcAccess(bool paused)
{
    // Taking the lock first lets a running transaction finish. The flag then keeps the polling
    // loop out, and the HAL's gate turns away every other xdata caller.
    const QMutexLocker lock(&ecMutex);
    ecUpdatePaused = paused;
    EcDirverControllerHal::instance()->setEcAccessClosed(paused);
}

std::uint8_t EcDirverReader::getMcuLinkStatus()
{
    const QMutexLocker lock(&ecMutex);
    std::uint8_t status = 255;
    if (EcDirverControllerHal::instance()->readXdata(ec::XEC_MCU_LINK_STATUS, &status) == 0) {
        qDebug() << "get hank shake status successful!";
        return status;
    }
    qDebug() << "get hank shake status failed!";
    return 255;
}

QString EcDirverReader::readRegisterText(std::uint16_t address, const char* label)
{
    const QMutexLocker lock(&ecMutex);
    std::uint8_t value = 0;
    // The empty text keeps a failure apart from a register that holds 0, which gives "0".
    if (EcDirverControllerHal::instance()->readXdata(address, &value) != 0)
        return QString();
    const QString text = QString::number(value);
    qDebug().nospace().noquote() << label << text;
    return text;
}

QString EcDirverReader::readAccessoryCode()
{
    return readRegisterText(ec::XEC_MCU_LINK_MODEL, "Accessory Code is: ");
}

QString EcDirverReader::readHardwareVersion()
{
    return readRegisterText(ec::XEC_MCU_HW_VER, "Hardware Version is: ");
}

QString EcDirverReader::readMcuVersion()
{
    // The lock spans the gaps between the reads, so no other holder gets in between the three
    // parts. One failed part discards the whole version.
    const QMutexLocker lock(&ecMutex);
    EcDirverControllerHal* hal = EcDirverControllerHal::instance();
    std::uint8_t parts[3] = {};
    const std::uint16_t registers[3] = {ec::XEC_MCU_VER0, ec::XEC_MCU_VER1, ec::XEC_MCU_VER2};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            vorn::timing::sleep(timing::mcuVersionReadGapMs);
        if (hal->readXdata(registers[i], &parts[i]) != 0)
            return QString();
    }
    // 1, 0 and 5 read as "1.05": no separator between the last two parts.
    const QString version = QStringLiteral("%1.%2%3").arg(parts[0]).arg(parts[1]).arg(parts[2]);
    qDebug().nospace().noquote() << "Mcu Version is: " << version;
    return version;
}

QString EcDirverReader::buildPipeMessage(const QString& name, const QString& data)
{
    // The data is always a JSON string, even for numbers: {"cmd":"getVornBatteryNum","data":"80"}.
    // QJsonDocument escapes special characters, so callers pass raw text.
    const QJsonObject message{{QStringLiteral("cmd"), name}, {QStringLiteral("data"), data}};
    return QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

} // namespace vornDeviceInfos
