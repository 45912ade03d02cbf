/*
 * Carries out one application command and keeps a record of it. Read commands copy from the
 * attached accessory into the data registers, write commands copy the other way, and the graphics
 * state is only noted in the observation. A known code counts as known even with no accessory
 * attached; any other code changes no data and raises the error count.
 */
#include "ec/ApplicationCommands.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

namespace {

// Without an accessory the EC has nobody to ask or tell: the data stays as it is.
bool apply(std::uint8_t code, CommandData& data, const AttachedAccessory& attached,
           EcObservation& observation)
{
    AccessoryState* accessory = attached.state;
    // The dock's light is one LED, carried in the red byte; the others have colours.
    const bool dock = attached.code == ec::ACCESSORY_DOCK;
    switch (code) {
    case ec::APP_CMD_PEG_STATE:
        observation.graphicsStates.add(data[0]);
        return true;
    case ec::APP_EC_RGB_READ:
        // The dock answers in the first byte alone; the other data bytes keep what they held.
        if (accessory && dock) {
            data[0] = accessory->ledState;
        } else if (accessory) {
            data[0] = accessory->colour[0];
            data[1] = accessory->colour[1];
            data[2] = accessory->colour[2];
        }
        return true;
    case ec::APP_EC_RGB_WRITE:
        if (accessory && dock)
            accessory->ledState = data[0];
        else if (accessory)
            accessory->colour = {data[0], data[1], data[2]};
        return true;
    case ec::APP_EC_SN_READ:
        if (accessory)
            data = accessory->serialNumber;
        return true;
    case ec::APP_EC_LED_READ:
        if (accessory)
            data[0] = accessory->zunoLedLevel;
        return true;
    case ec::APP_EC_LED_WRITE:
        if (accessory)
            accessory->zunoLedLevel = data[0];
        return true;
    case ec::APP_EC_WAKEUP_WRITE:
        if (accessory)
            accessory->wakeUpValue = data[0];
        return true;
    default:
        return false;
    }
}

} // namespace

bool runApplicationCommand(std::uint8_t code, CommandData& data, const AttachedAccessory& attached,
                           EcObservation& observation)
{
    // Copied first, because a read command overwrites data: with a stored level of 3,
    // APP_EC_LED_READ turns data[0] into 3, while the record must show what the host had written.
    const CommandData written = data;
    const bool known = apply(code, data, attached, observation);
    observation.applicationCommands.add({code, written, known});
    if (!known)
        ++observation.errors.unknownApplicationCommand;
    return known;
}

} // namespace vorn::ecsim
