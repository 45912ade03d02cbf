/*
 * Carries bytes between the host's port accesses and the command protocols. A write parks its byte
 * in the single input slot, and take() hands it on, either within the write or during a later
 * status read; answers come back through put and putLate into the output queue, which data reads
 * drain. Delays count in status reads, so a host that does not poll sees no progress, apart from
 * the clock deadline of a late command. The sequence under way is kept as an index into
 * m_protocols, so processes sharing the state must add the same protocols in the same order.
 */
#include "ec/HostInterface.h"

#include "ecmap/EcRegisterMap.h"

#include <chrono>

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

namespace {

std::int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

HostInterface::HostInterface(HostState& state, const EcKnobs& knobs, EcObservation& observation)
    : m_state(state)
    , m_knobs(knobs)
    , m_observation(observation)
{
}

void HostInterface::addProtocol(EcCommandProtocol* protocol)
{
    m_protocols.push_back(protocol);
}

std::uint8_t HostInterface::readPort(std::uint16_t port)
{
    std::uint8_t value = 0xFF;
    if (isCommandPort(port)) {
        ++m_observation.counters.command.reads;
        value = readStatus();
    } else if (isDataPort(port)) {
        ++m_observation.counters.data.reads;
        value = readData();
    } else {
        ++m_observation.counters.other.reads;
    }
    m_observation.ports.add({port, false, value});
    return value;
}

void HostInterface::writePort(std::uint16_t port, std::uint8_t value)
{
    m_observation.ports.add({port, true, value});
    const bool command = isCommandPort(port);
    const bool data = !command && isDataPort(port);
    if (command)
        ++m_observation.counters.command.writes;
    else if (data)
        ++m_observation.counters.data.writes;
    else
        ++m_observation.counters.other.writes;
    if ((!command && !data) || m_knobs.dead)
        return;

    if (m_state.input.present || m_knobs.ibfStuck) {
        // The host did not wait for IBF: the byte in the buffer is overwritten.
        ++m_observation.errors.writeWhileIbf;
        if (m_knobs.ibfStuck)
            return;
    }
    m_state.input = PendingInput{true, command, value, m_knobs.takePolls, 0};
    // Works once: lateCommand is cleared as soon as it matches. The deadline comes on top of
    // takePolls, and ripe() wants both to have passed.
    if (command && m_state.lateCommand == value) {
        m_state.input.takeAtMs = steadyMs() + m_state.lateMs;
        m_state.lateCommand = -1;
    }
    // Without polls or a deadline the byte is taken inside the write, so the host never sees IBF
    // for it.
    if (ripe(m_state.input)) {
        const PendingInput input = m_state.input;
        m_state.input.present = false;
        take(input);
    }
}

bool HostInterface::isCommandPort(std::uint16_t port) const
{
    return port == ec::EC_SC || port == m_state.secondCommandPort;
}

bool HostInterface::isDataPort(std::uint16_t port) const
{
    return port == ec::EC_DATA || port == m_state.secondDataPort;
}

bool HostInterface::ripe(const PendingInput& input) const
{
    return input.pollsLeft <= 0 && (input.takeAtMs == 0 || steadyMs() >= input.takeAtMs);
}

void HostInterface::setSecondPorts(std::uint16_t command, std::uint16_t data)
{
    m_state.secondCommandPort = command;
    m_state.secondDataPort = data;
}

void HostInterface::addStaleOutput(int count, std::uint8_t value)
{
    // A run of count 0 must not be queued: readData decrements before it compares, so the count
    // would wrap to 4294967295.
    if (count > 0)
        m_state.output.push_back({value, 0, static_cast<std::uint32_t>(count)});
}

void HostInterface::delayNextTake(std::uint8_t command, int ms)
{
    m_state.lateCommand = command;
    m_state.lateMs = ms;
}

void HostInterface::reset()
{
    m_state.activeProtocol = -1;
    m_state.lateCommand = -1;
    m_state.input = {};
    m_state.output.clear();
    m_state.lastData = 0;
    // Ports set with setSecondPorts do not outlast a reset.
    setSecondPorts(0x3F4, 0x3F0);
}

std::uint8_t HostInterface::readStatus()
{
    if (m_knobs.dead)
        return 0xFF;
    // The bits are set from the state before this poll counts. With takePolls 3, three reads show
    // IBF, the third also takes the byte, and the fourth shows it clear; an answer with 2 polls
    // shows OBF at the third read.
    std::uint8_t status = 0;
    auto& output = m_state.output;
    PendingInput& pending = m_state.input;
    if (pending.present || m_knobs.ibfStuck)
        status |= ec::EC_STATUS_IBF;
    if (!output.empty() && output.front().pollsLeft <= 0)
        status |= ec::EC_STATUS_OBF;

    // One poll passes: the output on offer ripens first, so that a byte
    // answered by the input taken now still waits its own polls.
    if (!output.empty() && output.front().pollsLeft > 0)
        --output.front().pollsLeft;
    if (pending.present && !m_knobs.ibfStuck && pending.pollsLeft > 0)
        --pending.pollsLeft;
    if (pending.present && !m_knobs.ibfStuck && ripe(pending)) {
        const PendingInput input = pending;
        pending.present = false;
        take(input);
    }
    return status;
}

std::uint8_t HostInterface::readData()
{
    if (m_knobs.dead)
        return 0xFF;
    auto& output = m_state.output;
    // Reading too early is counted and repeats the last byte, and nothing leaves the queue.
    if (output.empty() || output.front().pollsLeft > 0) {
        ++m_observation.errors.readWithoutObf;
        return m_state.lastData;
    }
    m_state.lastData = output.front().value;
    if (--output.front().count == 0)
        output.pop_front();
    return m_state.lastData;
}

void HostInterface::take(const PendingInput& input)
{
    if (input.command)
        takeCommand(input.value);
    else
        takeData(input.value);
}

void HostInterface::takeCommand(std::uint8_t command)
{
    // A command in the middle of a sequence drops that sequence and is then handled as a fresh
    // one.
    if (m_state.activeProtocol >= 0) {
        ++m_observation.errors.commandInSequence;
        m_state.activeProtocol = -1;
    }
    for (std::size_t i = 0; i < m_protocols.size(); ++i) {
        // The first protocol that does not answer NotMine gets the command, so the order of
        // addProtocol settles overlaps.
        const EcCommandProtocol::Step step = m_protocols[i]->startCommand(command, *this);
        if (step == EcCommandProtocol::Step::NotMine)
            continue;
        if (step == EcCommandProtocol::Step::MoreData)
            m_state.activeProtocol = static_cast<int>(i);
        return;
    }
    ++m_observation.errors.unknownCommand;
}

void HostInterface::takeData(std::uint8_t value)
{
    const int active = m_state.activeProtocol;
    // A protocol index that this process does not know (added elsewhere) counts as idle.
    if (active < 0 || static_cast<std::size_t>(active) >= m_protocols.size()) {
        ++m_observation.errors.dataWhileIdle;
        return;
    }
    // Any answer but MoreData ends the sequence; FlashMode's RAM read thus takes one address byte.
    if (m_protocols[static_cast<std::size_t>(active)]->dataByte(value, *this)
        != EcCommandProtocol::Step::MoreData)
        m_state.activeProtocol = -1;
}

void HostInterface::put(std::uint8_t value)
{
    // The output buffer is full only for a host that never reads: the byte is lost.
    putLate(value, m_knobs.obfPolls);
}

void HostInterface::putLate(std::uint8_t value, int polls)
{
    m_state.output.push_back({value, polls, 1});
}

} // namespace vorn::ecsim
