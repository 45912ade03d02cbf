#pragma once
// The pipe commands of the accessory's identity (versions, code) and of the
// firmware updates, answered through the polling thread's readers, the
// firmware-update relays and, before a graphics dock's update, its manager.

#include "PipeCommandTable.h"

namespace vornPipeServer {

void addFirmwareCommands(PipeCommandTable& table);

} // namespace vornPipeServer
