/*
 * Runs EC and MCU updates from the image to the finished flash. An EC update prepares Flasko's
 * settings and image first and pauses EC access only while Flasko runs. An MCU update plays a
 * four-step register sequence into the boot loader and another back out, either around the serial
 * flasher in mcuUpdate or split over enterMcuUpdateMode and leaveMcuUpdateMode. The sequences
 * change single bits of a shadow byte, so the register must have been read successfully once
 * before either is written.
 */
#include "FirmwareUpdateManager.h"

#include "DownloadedImageCopy.h"
#include "EcDirverControllerHal.h"
#include "EcDirverReader.h"
#include "EcMutex.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "flashsettings/EcIniFile.h"
#include "programs/ProcessLauncher.h"
#include "timing/Timing.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>

namespace vornDeviceInfos {

namespace {

// Relative to the process's working directory, as are the paths below.
const char* const kEcFolder = "./function/EC/";
const char* const kEcSettingsFile = "./function/EC/uiset.ini";
const char* const kFlasko = "./function/EC/Flasko.exe";
const char* const kMcuFolder = "./function/MCU/";

} // namespace

// Boot select is set before the reset pulse, so the MCU finds it in place when it restarts.
const FirmwareUpdateManager::PulseSequence FirmwareUpdateManager::kEnterBootLoader = {
    {ec::MCU_UPDATE_ENABLE, true},
    {ec::MCU_BOOT_SELECT, true},
    {ec::MCU_RESET_PULSE, true},
    {ec::MCU_RESET_PULSE, false},
};

// Boot select is cleared before the pulse so that the restart leads back to the firmware; update
// enable goes last, as the steps before it are still part of the update.
const FirmwareUpdateManager::PulseSequence FirmwareUpdateManager::kLeaveBootLoader = {
    {ec::MCU_BOOT_SELECT, false},
    {ec::MCU_RESET_PULSE, true},
    {ec::MCU_RESET_PULSE, false},
    {ec::MCU_UPDATE_ENABLE, false},
};

FirmwareUpdateManager* FirmwareUpdateManager::instance()
{
    // Made once, never destroyed while the process runs.
    static FirmwareUpdateManager* const manager = new FirmwareUpdateManager;
    return manager;
}

// Settings and image are prepared before the pause, so a failure there returns with EC access
// still open. Once paused, access is reopened whether or not Flasko started.
int FirmwareUpdateManager::requestEcUpdate(const QString& imageName)
{
    if (!modifyEcIniFile(QString::fromLatin1(kEcSettingsFile), imageName)) {
        qWarning() << "write uiset.ini file failed!";
        return 1;
    }
    if (copyEcUpdateFile(imageName) != 0)
        return 1;
    EcDirverReader* reader = EcDirverReader::instance();
    reader->pauseEcAccess(true);
    const bool flashed = ecUpdate();
    reader->pauseEcAccess(false);
    // A Flasko that never started flashed nothing: that is no successful update.
    return flashed ? 0 : 1;
}

int FirmwareUpdateManager::copyEcUpdateFile(const QString& imageName)
{
    return copyDownloadedImage(imageName, QString::fromLatin1(kEcFolder));
}

bool FirmwareUpdateManager::modifyEcIniFile(const QString& settingsPath, const QString& imageName)
{
    return vorn::flashsettings::modifyEcIniFile(settingsPath, imageName);
}

// The -1 sets no time limit on the run. chopped(1) drops the trailing slash, giving
// "./function/EC" as Flasko's folder.
bool FirmwareUpdateManager::ecUpdate()
{
    qDebug() << "ecUpdate Enter |";
    const vorn::programs::LaunchResult result = vorn::programs::launcher().run(
        {QString::fromLatin1(kFlasko), {}, QString::fromLatin1(kEcFolder).chopped(1), {}}, -1);
    if (!result.started)
        qWarning() << "Flasko did not start:" << result.errorText;
    qDebug() << "ecUpdate Leave |";
    return result.started;
}

int FirmwareUpdateManager::copyMcuUpdateFile(const QString& imageName)
{
    if (copyDownloadedImage(imageName, QString::fromLatin1(kMcuFolder)) != 0)
        return 1;
    // The flasher finds the image in its own folder.
    return mcuUpdate(imageName, false);
}

int FirmwareUpdateManager::updateMcuFromFile(const QString& path)
{
    // Only a regular file is an image; a folder or device node is not flashed.
    if (!QFileInfo(path).isFile()) {
        qWarning() << "File does not exist: " << path;
        return 1;
    }
    qDebug() << "File exist and update:" << path;
    return mcuUpdate(path, true);
}

int FirmwareUpdateManager::mcuUpdate(const QString& image, bool localFile)
{
    qDebug() << "mcuUpdate Enter |";
    int result = -1;
    if (EcDirverReader::instance()->getMcuLinkStatus() != ec::MCU_LINK_LINKED) {
        vorn::timing::sleep(timing::mcuHandshakeFailWaitMs);
        qWarning() << "MCU and base handshake failed!";
    } else {
        // The polling thread and every EC command wait until the MCU runs its firmware again.
        const QMutexLocker lock(&ecMutex);
        vorn::timing::sleep(timing::mcuUpdateSettleWaitMs);
        // The result is not tested directly: if this read fails but an earlier one succeeded, the
        // shadow still holds the last known bits and the update goes on.
        readUpdateControl();
        if (!m_updateControlRead) {
            qWarning() << "MCU update control unknown, the MCU is left as it is";
        } else {
            writeSequence(kEnterBootLoader);
            result = mcuUpdateProcess(image, localFile);
            vorn::timing::sleep(timing::mcuFlasherSettleWaitMs);
            // Runs whatever the flasher returned, so a failed flash does not leave the MCU held in
            // its boot loader sequence.
            writeSequence(kLeaveBootLoader);
        }
    }
    qDebug() << "mcuUpdate Leave |";
    return result;
}

// Needs a fresh read, where mcuUpdate accepts an earlier one. ecMutex is released on return, so
// during the client's flash only mcuUpdatePaused stays set, until leaveMcuUpdateMode clears it.
int FirmwareUpdateManager::enterMcuUpdateMode()
{
    EcDirverReader* reader = EcDirverReader::instance();
    if (reader->getMcuLinkStatus() != ec::MCU_LINK_LINKED) {
        qDebug() << "hand shake status is failed!";
        return -1;
    }
    reader->mcuUpdatePaused = true;
    bool entered = false;
    {
        const QMutexLocker lock(&ecMutex);
        vorn::timing::sleep(timing::mcuUpdateSettleWaitMs);
        if (!readUpdateControl()) {
            qWarning() << "MCU update control read failed, update mode not entered";
        } else if (writeSequence(kEnterBootLoader) != 0) {
            qWarning() << "MCU update control write failed, back to the firmware";
            // Some of the enter steps may have reached the register, so the leave sequence undoes
            // them.
            writeSequence(kLeaveBootLoader);
        } else {
            entered = true;
        }
    }
    if (!entered) {
        reader->mcuUpdatePaused = false;
        return -1;
    }
    return 0;
}

int FirmwareUpdateManager::leaveMcuUpdateMode()
{
    {
        const QMutexLocker lock(&ecMutex);
        // Without a successful read the shadow is still 0xFF, and writing from it would set
        // register bits whose real state is unknown.
        if (updateControlKnown())
            writeSequence(kLeaveBootLoader);
        else
            qWarning() << "MCU update control unknown, the MCU is left as it is";
    }
    EcDirverReader::instance()->mcuUpdatePaused = false;
    return 0;
}

// Reads into a local first, so a failed read leaves the shadow and its flag as they were.
bool FirmwareUpdateManager::readUpdateControl()
{
    std::uint8_t value = 0;
    if (EcDirverControllerHal::instance()->readXdata(ec::XEC_MCU_UPDATE_CTRL, &value) != 0)
        return false;
    m_updateControl = value;
    m_updateControlRead = true;
    return true;
}

bool FirmwareUpdateManager::updateControlKnown()
{
    return m_updateControlRead || readUpdateControl();
}

int FirmwareUpdateManager::writeSequence(const PulseSequence& steps)
{
    EcDirverControllerHal* hal = EcDirverControllerHal::instance();
    int result = 0;
    for (const ControlStep& step : steps) {
        // Only the step's bit changes. With a shadow of 0x10 and a bit of 0x01, setting writes
        // 0x11 and clearing writes 0x10 again.
        if (step.set)
            m_updateControl |= step.bit;
        else
            m_updateControl &= static_cast<std::uint8_t>(~step.bit);
        // A failed write does not end the sequence. The shadow keeps the change, so the next
        // step's write carries the missed bit as well, unless that step reverses it.
        if (hal->writeXdata(ec::XEC_MCU_UPDATE_CTRL, m_updateControl) != 0)
            result = -1;
        vorn::timing::sleep(timing::mcuUpdateControlWriteWaitMs);
    }
    return result;
}

} // namespace vornDeviceInfos
