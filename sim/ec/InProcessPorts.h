#pragma once
// Serves a model to the port library inside this process: with the port
// library's back end set to "inprocess" its Out32 and Inp32 land here, so that
// tests drive the real loading code against a model they hold in their hand.
// The program must export these symbols (linked with ENABLE_EXPORTS).

#include "ec/EcModel.h"

#include <mutex>

namespace vorn::ecsim {

inline constexpr const char* kInProcessReadSymbol = "vornEcSimInProcessRead";
inline constexpr const char* kInProcessWriteSymbol = "vornEcSimInProcessWrite";

// Not owned; nullptr leaves no EC (reads give 0xFF).
void setInProcessModel(EcModel* model);
// Holds off the port functions while a test changes or reads the model.
std::unique_lock<std::mutex> lockInProcessModel();

} // namespace vorn::ecsim

extern "C" {
unsigned char vornEcSimInProcessRead(unsigned short port);
void vornEcSimInProcessWrite(unsigned short port, unsigned char value);
}
