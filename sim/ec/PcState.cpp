/*
 * Reads and replaces the BIOS version text in its fixed, zero-terminated array.
 */
#include "ec/PcState.h"

#include <cstring>

namespace vorn::ecsim {

std::string biosVersion(const PcState& pc)
{
    // The bounded length keeps the read inside the array even without a terminator.
    return std::string(pc.biosVersion.data(), strnlen(pc.biosVersion.data(), pc.biosVersion.size()));
}

bool setBiosVersion(PcState& pc, const std::string& version)
{
    // At most 63 characters fit, which leaves the terminator.
    if (version.size() >= pc.biosVersion.size() || version.find_first_of("\r\n") != std::string::npos)
        return false;
    pc.biosVersion.fill(0);
    std::memcpy(pc.biosVersion.data(), version.data(), version.size());
    return true;
}

} // namespace vorn::ecsim
