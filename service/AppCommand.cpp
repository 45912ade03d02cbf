/*
 * Drives the EC's application-command registers through the HAL's xdata calls, one byte at a time
 * with a pause between steps. Commands that carry data go out through writeAppCommand; commands
 * that fetch data go through requestAppAnswer, after which the caller collects the answer with
 * readAppByte. Nothing already written is taken back when a later step fails.
 */
#include "AppCommand.h"

#include "EcDirverControllerHal.h"
#include "ServiceTiming.h"
#include "ecmap/EcRegisterMap.h"
#include "timing/Timing.h"

#include <QDebug>

namespace vornAccessoryManager {

namespace ec = vornDeviceInfos::ec;
namespace timing = vornDeviceInfos::timing;

namespace {

vornDeviceInfos::EcDirverControllerHal* hal()
{
    return vornDeviceInfos::EcDirverControllerHal::instance();
}

} // namespace

int writeAppCommand(std::initializer_list<std::uint8_t> data, std::uint8_t command)
{
    int position = 0;
    for (const std::uint8_t value : data) {
        // The pause falls between writes, not before the first. Three data bytes go to offsets 0,
        // 1 and 2, and a failed command write then returns 3.
        if (position > 0)
            vorn::timing::sleep(timing::appCommandStepWaitMs);
        if (hal()->writeXdata(static_cast<std::uint16_t>(ec::XEC_APP_CMD_DATA0 + position), value) != 0)
            return position;
        ++position;
    }
    if (position > 0)
        vorn::timing::sleep(timing::appCommandStepWaitMs);
    if (hal()->writeXdata(ec::XEC_APP_CMD, command) != 0)
        return position;
    // Success cannot be 0 here, because 0 means that the first write failed.
    return -1;
}

int requestAppAnswer(std::uint8_t command, const char* commandName, int maxReReads, int reReadWaitMs)
{
    if (hal()->writeXdata(ec::XEC_APP_CMD, command) != 0) {
        qDebug().noquote() << QStringLiteral("Failed to write %1: ").arg(commandName) << int(command)
                           << "to XEC_RGB_CMD. ";
        return -1;
    }
    vorn::timing::sleep(timing::appCommandStepWaitMs);
    // A failed read keeps the byte non-zero: it counts as a command still running.
    std::uint8_t state = readAppByte(ec::XEC_APP_CMD).value;
    // With maxReReads at 20 the register is read at most 21 times. A failed re-read keeps the
    // previous state, so only a real 0 ends the loop early.
    for (int reReads = 0; state != 0 && reReads < maxReReads; ++reReads) {
        vorn::timing::sleep(reReadWaitMs);
        state = readAppByte(ec::XEC_APP_CMD, state).value;
    }
    return 0;
}

ByteRead readAppByte(std::uint16_t address, std::uint8_t initial)
{
    ByteRead read{false, initial};
    read.ok = hal()->readXdata(address, &read.value) == 0;
    return read;
}

} // namespace vornAccessoryManager
