#include "ec/XdataCommands.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

XdataCommands::XdataCommands(XdataSpace& xdata, EcKnobs& knobs, EcObservation& observation)
    : m_xdata(xdata)
    , m_knobs(knobs)
    , m_observation(observation)
{
}

void XdataCommands::reset()
{
    m_command = 0;
    m_received = 0;
    m_address = 0;
}

EcCommandProtocol::Step XdataCommands::startCommand(std::uint8_t command, EcOutput&)
{
    if (command != ec::EC_CMD_XDATA_READ && command != ec::EC_CMD_XDATA_WRITE)
        return Step::NotMine;
    m_command = command;
    m_received = 0;
    m_address = 0;
    return Step::MoreData;
}

EcCommandProtocol::Step XdataCommands::dataByte(std::uint8_t value, EcOutput& output)
{
    ++m_received;
    if (m_received <= 2) {
        m_address = static_cast<std::uint16_t>(m_address << 8 | value);
        if (m_received == 1 || m_command == ec::EC_CMD_XDATA_WRITE)
            return Step::MoreData;
        const bool answered = answers(m_address);
        // An EC that does not answer has not carried the read out either.
        const std::uint8_t read = answered ? m_xdata.hostRead(m_address) : m_xdata.peek(m_address);
        if (answered)
            output.put(read);
        m_observation.xdata.add({false, m_address, read, answered});
        return Step::Done;
    }
    m_xdata.hostWrite(m_address, value);
    m_observation.xdata.add({true, m_address, value, true});
    return Step::Done;
}

bool XdataCommands::answers(std::uint16_t address)
{
    NoAnswerKnob& knob = m_knobs.noAnswer;
    if (!knob.active || (!knob.allAddresses && knob.address != address))
        return true;
    if (knob.remaining > 0 && --knob.remaining == 0)
        knob.active = false;
    return false;
}

} // namespace vorn::ecsim
