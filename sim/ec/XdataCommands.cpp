/*
 * Turns the bytes of the two xdata host commands into accesses to XdataSpace. startCommand claims
 * a command and clears the progress kept in XdataCommandState; each dataByte call then advances it
 * until the access is made and Done is returned. A read asks the no-answer knob first and may
 * queue an event afterwards. Both kinds of access are added to the observation, a silenced read
 * included.
 */
#include "ec/XdataCommands.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

XdataCommands::XdataCommands(XdataCommandState& state, XdataSpace& xdata, EcKnobs& knobs,
                             EcObservation& observation)
    : m_state(state)
    , m_xdata(xdata)
    , m_knobs(knobs)
    , m_observation(observation)
{
}

void XdataCommands::reset()
{
    m_state.command = 0;
    m_state.received = 0;
    m_state.address = 0;
}

EcCommandProtocol::Step XdataCommands::startCommand(std::uint8_t command, EcOutput&)
{
    if (command != ec::EC_CMD_XDATA_READ && command != ec::EC_CMD_XDATA_WRITE)
        return Step::NotMine;
    m_state.command = command;
    m_state.received = 0;
    m_state.address = 0;
    return Step::MoreData;
}

EcCommandProtocol::Step XdataCommands::dataByte(std::uint8_t value, EcOutput& output)
{
    ++m_state.received;
    if (m_state.received <= 2) {
        // The high byte arrives first: 0x04 and then 0x10 give 0x04 << 8 | 0x10 = 0x0410.
        m_state.address = static_cast<std::uint16_t>(m_state.address << 8 | value);
        if (m_state.received == 1 || m_state.command == ec::EC_CMD_XDATA_WRITE)
            return Step::MoreData;
        const bool answered = answers(m_state.address);
        // An EC that does not answer has not carried the read out either.
        const std::uint8_t read = answered ? m_xdata.hostRead(m_state.address) : m_xdata.peek(m_state.address);
        if (answered)
            output.put(read);
        m_observation.xdata.add({false, m_state.address, read, answered});
        if (answered)
            raiseEventAfterRead(m_state.address);
        return Step::Done;
    }
    m_xdata.hostWrite(m_state.address, value);
    m_observation.xdata.add({true, m_state.address, value, true});
    return Step::Done;
}

bool XdataCommands::answers(std::uint16_t address)
{
    NoAnswerKnob& knob = m_knobs.noAnswer;
    if (!knob.active || (!knob.allAddresses && knob.address != address))
        return true;
    // With remaining at 2, two matching reads go unanswered and the second clears the knob. At 0
    // or below nothing is counted, so the knob stays active.
    if (knob.remaining > 0 && --knob.remaining == 0)
        knob.active = false;
    return false;
}

void XdataCommands::raiseEventAfterRead(std::uint16_t address)
{
    EventAfterReadKnob& knob = m_knobs.eventAfterRead;
    if (!knob.active || knob.address != address)
        return;
    // The knob works once: a second read of the address must not queue the event again.
    knob.active = false;
    m_xdata.queueEvent(knob.code, knob.data);
}

} // namespace vorn::ecsim
