/*
 * Sets up a simulated EC, a tick clock and a folder for an engine test, and resets the engine's
 * program-wide values before the port library is loaded. The helpers reach the model under the
 * in-process lock and return results by value, so a test can examine them after the lock is
 * released. TearDown unloads the port library while model and clock are still installed, and only
 * then takes those away.
 */
#include "EngineFixture.h"

#include "engine/FlashEngine.h"
#include "ec/InProcessPorts.h"
#include "ec/ScenarioVerbs.h"

#include <cstdlib>
#include <filesystem>

namespace flasko::test {

void EngineFixture::SetUp()
{
    vorn::ecsim::setInProcessModel(&model);
    vorn::timing::setClock(&clock);
    char name[] = "/tmp/flasko-engine-XXXXXX";
    // mkdtemp() fills in the X's in place, so the name has to be a writable array.
    folder = ::mkdtemp(name) ? name : "/tmp";
    resetEngine();
    LoadPortDriverFrom(INPOUT_LIBRARY);
}

void EngineFixture::TearDown()
{
    UnloadPortDriver();
    vorn::timing::setClock(nullptr);
    vorn::ecsim::setInProcessModel(nullptr);
    std::error_code ignored;
    // After a failed mkdtemp() the folder is the shared /tmp itself, which must not be deleted.
    if (folder != "/tmp")
        std::filesystem::remove_all(folder, ignored);
}

void EngineFixture::resetEngine()
{
    ecStatusPort = ecCommandPort = 0x3F4;
    ecDataPort = 0x3F0;
    portDriverReady = false;
    sioIndexPort = 0x2E;
    bramBankRegister = 0x60;
    for (std::uint8_t& byte : flashId)
        byte = 0;
    legacySstId = legacyOtherId = false;
}

void EngineFixture::run(const std::string& line)
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    // The line is added to the message because a failure here ends only this helper, not the test
    // that called it.
    ASSERT_TRUE(vorn::ecsim::runVerb(model, line).ok) << line;
}

std::vector<vorn::ecsim::PortAccess> EngineFixture::portTrace()
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    return model.observation().ports.entries();
}

std::vector<vorn::ecsim::SpiTransaction> EngineFixture::spiLog()
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    return model.observation().spi.entries();
}

std::vector<std::uint8_t> EngineFixture::spiOpcodes()
{
    std::vector<std::uint8_t> opcodes;
    // spiLog() takes the lock itself and returns a copy, so the loop runs without holding it.
    for (const vorn::ecsim::SpiTransaction& t : spiLog())
        opcodes.push_back(t.opcode);
    return opcodes;
}

vorn::ecsim::PortCounters EngineFixture::counters()
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    return model.observation().counters;
}

std::uint64_t EngineFixture::protocolErrors()
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    return model.observation().errors.total();
}

std::uint8_t EngineFixture::flashByte(std::uint32_t offset)
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    return model.flashChip().byteAt(offset);
}

void EngineFixture::clearObservations()
{
    const auto lock = vorn::ecsim::lockInProcessModel();
    model.observation().clear();
}

} // namespace flasko::test
