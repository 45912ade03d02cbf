#pragma once
// What the simulated PC around the EC holds and its BIOS publishes: the BIOS
// version. The EC's own firmware version lives where its firmware keeps it,
// in the EC's RAM (FirmwareImage.h).

#include <array>
#include <string>

namespace vorn::ecsim {

struct PcState {
    std::array<char, 64> biosVersion; // zero-terminated
};

std::string biosVersion(const PcState& pc);
// False when the text does not fit or holds a line break.
bool setBiosVersion(PcState& pc, const std::string& version);

} // namespace vorn::ecsim
