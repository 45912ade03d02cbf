#include "ec/HostInterface.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

HostInterface::HostInterface(const EcKnobs& knobs, EcObservation& observation)
    : m_knobs(knobs)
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
    if (port == ec::EC_SC) {
        ++m_observation.counters.command.reads;
        value = readStatus();
    } else if (port == ec::EC_DATA) {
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
    const bool command = port == ec::EC_SC;
    if (command)
        ++m_observation.counters.command.writes;
    else if (port == ec::EC_DATA)
        ++m_observation.counters.data.writes;
    else
        ++m_observation.counters.other.writes;
    if ((!command && port != ec::EC_DATA) || m_knobs.dead)
        return;

    if (m_input || m_knobs.ibfStuck) {
        // The host did not wait for IBF: the byte in the buffer is overwritten.
        ++m_observation.errors.writeWhileIbf;
        if (m_knobs.ibfStuck)
            return;
    }
    m_input = PendingInput{command, value, m_knobs.takePolls};
    if (m_input->pollsLeft <= 0) {
        const PendingInput input = *m_input;
        m_input.reset();
        take(input);
    }
}

void HostInterface::addStaleOutput(int count, std::uint8_t value)
{
    for (int i = 0; i < count; ++i)
        m_output.push_back({value, 0});
}

void HostInterface::reset()
{
    m_active = nullptr;
    m_input.reset();
    m_output.clear();
    m_lastData = 0;
}

std::uint8_t HostInterface::readStatus()
{
    if (m_knobs.dead)
        return 0xFF;
    std::uint8_t status = 0;
    if (m_input || m_knobs.ibfStuck)
        status |= ec::EC_STATUS_IBF;
    if (!m_output.empty() && m_output.front().pollsLeft <= 0)
        status |= ec::EC_STATUS_OBF;

    // One poll passes: the output on offer ripens first, so that a byte
    // answered by the input taken now still waits its own polls.
    if (!m_output.empty() && m_output.front().pollsLeft > 0)
        --m_output.front().pollsLeft;
    if (m_input && !m_knobs.ibfStuck && --m_input->pollsLeft <= 0) {
        const PendingInput input = *m_input;
        m_input.reset();
        take(input);
    }
    return status;
}

std::uint8_t HostInterface::readData()
{
    if (m_knobs.dead)
        return 0xFF;
    if (m_output.empty() || m_output.front().pollsLeft > 0) {
        ++m_observation.errors.readWithoutObf;
        return m_lastData;
    }
    m_lastData = m_output.front().value;
    m_output.pop_front();
    return m_lastData;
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
    if (m_active) {
        ++m_observation.errors.commandInSequence;
        m_active = nullptr;
    }
    for (EcCommandProtocol* protocol : m_protocols) {
        const EcCommandProtocol::Step step = protocol->startCommand(command, *this);
        if (step == EcCommandProtocol::Step::NotMine)
            continue;
        if (step == EcCommandProtocol::Step::MoreData)
            m_active = protocol;
        return;
    }
    ++m_observation.errors.unknownCommand;
}

void HostInterface::takeData(std::uint8_t value)
{
    if (!m_active) {
        ++m_observation.errors.dataWhileIdle;
        return;
    }
    if (m_active->dataByte(value, *this) != EcCommandProtocol::Step::MoreData)
        m_active = nullptr;
}

void HostInterface::put(std::uint8_t value)
{
    m_output.push_back({value, m_knobs.obfPolls});
}

} // namespace vorn::ecsim
