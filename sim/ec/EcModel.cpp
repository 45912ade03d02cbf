/*
 * Routes each port access to the Super I/O or to the host interface, with the model's parts all
 * built over members of one EcState. A model built on an existing state therefore carries on from
 * what it holds, while reset() puts the state and its parts at power-on. powerCycle() resets less:
 * it carries the second ports across, falls back on the version that ran, and leaves knobs and
 * observations alone.
 */
#include "ec/EcModel.h"

#include "ec/FirmwareImage.h"

#include <cstdlib>
#include <new>

namespace vorn::ecsim {

namespace {

// Zeroed pages from the system: the large traces are not touched until used.
EcState* allocateState()
{
    void* memory = std::calloc(1, sizeof(EcState));
    if (!memory)
        throw std::bad_alloc();
    return new (memory) EcState;
}

} // namespace

// The memory came from calloc(), so delete would not match it. No destructor needs to run, because
// EcState is trivially copyable.
void EcModel::FreeState::operator()(EcState* state) const
{
    std::free(state);
}

EcModel::EcModel()
    : EcModel(*allocateState(), true)
{
    reset();
}

EcModel::EcModel(EcState& state)
    : EcModel(state, false)
{
}

EcModel::EcModel(EcState& state, bool owned)
    : m_owned(owned ? &state : nullptr)
    , m_state(state)
    , m_xdata(m_state.xdata, m_state.knobs, m_state.observation)
    , m_host(m_state.host, m_state.knobs, m_state.observation)
    , m_xdataCommands(m_state.xdataCommands, m_xdata, m_state.knobs, m_state.observation)
    , m_flashChip(m_state.flashChip, m_state.knobs, m_state.observation)
    , m_flashCommands(m_state.flashMode, m_flashChip, m_state.knobs, m_state.observation)
    , m_superIo(m_state.superIo)
{
    // In flash mode the flash interface takes every command byte.
    m_host.addProtocol(&m_flashCommands);
    m_host.addProtocol(&m_xdataCommands);
}

std::uint8_t EcModel::readPort(std::uint16_t port)
{
    if (!m_superIo.owns(port))
        return m_host.readPort(port);
    // The read comes first because the trace records the value that it returned.
    const std::uint8_t value = m_superIo.read(port);
    ++m_state.observation.counters.superIo.reads;
    m_state.observation.ports.add({port, false, value});
    return value;
}

void EcModel::writePort(std::uint16_t port, std::uint8_t value)
{
    if (!m_superIo.owns(port)) {
        m_host.writePort(port, value);
        return;
    }
    ++m_state.observation.counters.superIo.writes;
    m_state.observation.ports.add({port, true, value});
    m_superIo.write(port, value);
}

EcState* EcModel::createState(void* memory)
{
    EcState* state = new (memory) EcState;
    // This temporary model does not own the state, so its end leaves the memory to the caller. The
    // memory must be aligned for an EcState.
    EcModel(*state).reset();
    return state;
}

void EcModel::addCommandProtocol(std::unique_ptr<EcCommandProtocol> protocol)
{
    // The pointer is registered before the move, which leaves protocol null. It stays valid when
    // the vector grows, since only the unique_ptrs move.
    m_host.addProtocol(protocol.get());
    m_extraProtocols.push_back(std::move(protocol));
}

void EcModel::reset()
{
    m_state.knobs = EcKnobs{};
    m_state.observation.clear();
    m_xdata.reset();
    m_host.reset();
    m_xdataCommands.reset();
    m_flashChip.reset();
    m_flashCommands.reset();
    m_superIo.reset();
    m_state.pc = PcState{};
}

void EcModel::powerCycle()
{
    // The version sits in the RAM that a restart loses, so it is read before the resets. It is
    // stored again when the chip holds no valid image.
    const FirmwareVersion ran = runningVersion(m_state.flashMode.ram);
    const HostState& host = m_host.state();
    const std::uint16_t secondCommandPort = host.secondCommandPort;
    const std::uint16_t secondDataPort = host.secondDataPort;
    m_host.reset();
    m_host.setSecondPorts(secondCommandPort, secondDataPort);
    m_xdataCommands.reset();
    m_flashCommands.reset();
    m_flashChip.powerCycle();
    m_superIo.powerCycle();
    setRunningVersion(m_state.flashMode.ram, imageVersion(m_flashChip).value_or(ran));
}

} // namespace vorn::ecsim
