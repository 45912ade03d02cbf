#pragma once
// The pipe commands of the accessory's identity (versions, code) and of the
// firmware updates, answered through the polling thread's readers and the
// firmware-update relays.

#include "PipeCommandTable.h"

namespace vornPipeServer {

void addFirmwareCommands(PipeCommandTable& table);

} // namespace vornPipeServer
