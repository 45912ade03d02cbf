/*
 * Gives the accessory tests their view of the simulated EC, through questions to the model and
 * through the trace of xdata accesses. The trace holds reads and writes together, so the helpers
 * filter it.
 */
#include "AccessoryManagerFixture.h"

#include "service/EcMutex.h"

#include "ec/InProcessPorts.h"
#include "ec/ScenarioVerbs.h"

namespace vorn::service::test {

std::string AccessoryManagerFixture::ask(const char* line)
{
    // Held until the answer is joined, so that nothing else using the in-process model's lock
    // changes it meanwhile.
    const auto lock = ecsim::lockInProcessModel();
    const ecsim::VerbAnswer answer = ecsim::runVerb(model, line);
    std::string joined;
    for (const std::string& part : answer.lines)
        joined += (joined.empty() ? "" : " ") + part;
    return joined;
}

std::vector<ecsim::XdataAccess> AccessoryManagerFixture::writes()
{
    std::vector<ecsim::XdataAccess> found;
    for (const ecsim::XdataAccess& access : xdataTrace()) {
        if (access.write)
            found.push_back(access);
    }
    return found;
}

int AccessoryManagerFixture::readsOf(std::uint16_t address)
{
    int reads = 0;
    for (const ecsim::XdataAccess& access : accessesTo(address))
        reads += access.write ? 0 : 1;
    return reads;
}

// Tries the lock without waiting and releases it at once, so the check leaves it as it was.
bool AccessoryManagerFixture::ecLockFree()
{
    if (!vornDeviceInfos::ecMutex.tryLock())
        return false;
    vornDeviceInfos::ecMutex.unlock();
    return true;
}

} // namespace vorn::service::test
