#pragma once
// The accessory managers against the simulated EC: what the model holds, which
// xdata writes reached it, and whether the EC lock was given back.

#include "EcAccessFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::service::test {

class AccessoryManagerFixture : public EcAccessFixture {
protected:
    // The model's answer to a verb, its lines joined by blanks.
    std::string ask(const char* line);
    // The xdata writes, in order.
    std::vector<ecsim::XdataAccess> writes();
    int readsOf(std::uint16_t address);
    static bool ecLockFree();
};

} // namespace vorn::service::test
