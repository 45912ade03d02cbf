#pragma once
// The application commands that the host writes to XEC_APP_CMD: each one acts
// on the attached accessory through the data registers XEC_APP_CMD_DATA0..6.

#include "ec/AccessoryState.h"
#include "ec/EcObservation.h"

#include <array>
#include <cstdint>

namespace vorn::ecsim {

using CommandData = std::array<std::uint8_t, 7>;

struct AttachedAccessory {
    std::uint8_t code;     // accessory code, 0 when none is attached
    AccessoryState* state; // nullptr when none is attached
};

// Runs one command on the attached accessory, records it, and returns false
// for a code the EC does not know.
bool runApplicationCommand(std::uint8_t code, CommandData& data, const AttachedAccessory& attached,
                           EcObservation& observation);

} // namespace vorn::ecsim
