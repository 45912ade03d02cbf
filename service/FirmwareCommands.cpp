/*
 * Maps each command name to a handler that turns the JSON request into the reply text. Handlers
 * take their argument from requestData, call a reader or manager, and add extra fields to the same
 * request object before it is made into the reply. The one-request updates flash inside the call
 * and answer when it ends, whereas the enter and leave commands only switch the MCU's mode around
 * a flash done by the client.
 */
#include "FirmwareCommands.h"

#include "EcDirverReader.h"
#include "FirmwareUpdateManager.h"
#include "GraphicsAccessoryManager.h"

#include <QDebug>

namespace vornPipeServer {

namespace {

using vornDeviceInfos::EcDirverReader;
using vornDeviceInfos::FirmwareUpdateManager;

const QString kSuccessed = QStringLiteral("successed");
const QString kFailed = QStringLiteral("failed");

// The reply of a one-request MCU update: the new version with "successed".
QString mcuUpdateReply(QJsonObject& request, int result)
{
    // Both failure codes, 1 for a missing image and -1 for a failed update, give the same reply,
    // and no version is read.
    if (result != 0)
        return replyData(request, kFailed);
    request.insert(QStringLiteral("mcuVer"), EcDirverReader::instance()->readMcuVersion());
    return replyData(request, kSuccessed);
}

// The three values are added to the request object itself, so one reply carries them all.
QString getMcuUpdateParameters(QJsonObject& request)
{
    EcDirverReader* reader = EcDirverReader::instance();
    request.insert(QStringLiteral("mcuVer"), reader->readMcuVersion());
    request.insert(QStringLiteral("hardwareVer"), reader->readHardwareVersion());
    request.insert(QStringLiteral("accessoryCode"), reader->readAccessoryCode());
    return replyText(request);
}

} // namespace

void addFirmwareCommands(PipeCommandTable& table)
{
    table.insert(QStringLiteral("getMcuVersion"), [](QJsonObject& request) {
        return replyData(request, EcDirverReader::instance()->readMcuVersion());
    });
    table.insert(QStringLiteral("getHardwareVersion"), [](QJsonObject& request) {
        return replyData(request, EcDirverReader::instance()->readHardwareVersion());
    });
    table.insert(QStringLiteral("getAccessoryCode"), [](QJsonObject& request) {
        return replyData(request, EcDirverReader::instance()->readAccessoryCode());
    });
    table.insert(QStringLiteral("getMcuUpdateParameters"), getMcuUpdateParameters);
    // Takes an image name: the file is copied into the MCU folder first and flashed from there.
    table.insert(QStringLiteral("requestMcuUpdate"), [](QJsonObject& request) {
        return mcuUpdateReply(request, FirmwareUpdateManager::instance()->copyMcuUpdateFile(requestData(request)));
    });
    // Takes a path instead, and the file is flashed where it lies, without a copy.
    table.insert(QStringLiteral("requestZunoMcuUpdate"), [](QJsonObject& request) {
        return mcuUpdateReply(request, FirmwareUpdateManager::instance()->updateMcuFromFile(requestData(request)));
    });
    table.insert(QStringLiteral("requestEnterMcuUpdateMode"), [](QJsonObject& request) {
        qDebug() << "Enter Enter Mcu Update Mode";
        const bool entered = FirmwareUpdateManager::instance()->enterMcuUpdateMode() == 0;
        return replyData(request, entered ? kSuccessed : kFailed);
    });
    // The leave result is not checked because it is always 0. The version is read afterwards, when
    // the reset sequence is over and mcuUpdatePaused is cleared.
    table.insert(QStringLiteral("requestLeaveMcuUpdateMode"), [](QJsonObject& request) {
        qDebug() << "Enter Leave Mcu Update Mode";
        FirmwareUpdateManager::instance()->leaveMcuUpdateMode();
        return replyData(request, EcDirverReader::instance()->readMcuVersion());
    });
    // The reply carries no outcome of the ban, as the call returns none.
    table.insert(QStringLiteral("requestBeginGraphicsMcuUpdate"), [](QJsonObject& request) {
        qDebug() << "Ban gpu before gpu mcu update.";
        vornAccessoryManager::GraphicsAccessoryManager::instance()->banGpuForMcuUpdate();
        return replyText(request);
    });
    table.insert(QStringLiteral("requestStartEcUpdate"), [](QJsonObject& request) {
        // Closed until the process ends: Flasko restarts the machine after the flash.
        EcDirverReader::instance()->pauseEcAccess(true);
        return replyData(request, kSuccessed);
    });
    // Pauses and reopens EC access itself, and replies only after Flasko has ended.
    table.insert(QStringLiteral("requestEcUpdate"), [](QJsonObject& request) {
        const bool updated = FirmwareUpdateManager::instance()->requestEcUpdate(requestData(request)) == 0;
        return replyData(request, updated ? kSuccessed : kFailed);
    });
}

} // namespace vornPipeServer
