/*
 * Moves single bytes between the EEPROM array and a data register, driven by a command and a
 * status register. A read or write command only marks the window busy; the byte moves when the
 * host reads the status after the busy reads are used up. A host that does not poll the status
 * therefore never gets its operation carried out.
 */
#include "ec/EepromWindow.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

EepromWindow::EepromWindow(EepromState& state, const EcKnobs& knobs)
    : m_state(state)
    , m_knobs(knobs)
{
}

// peek() and poke() treat an address they do not list as the count register, so callers must ask
// here first.
bool EepromWindow::owns(std::uint16_t address)
{
    return address == ec::eep_data || (address >= ec::eep_status && address <= ec::eep_count);
}

std::uint8_t EepromWindow::shippedByte(std::uint16_t eepromAddress)
{
    return eepromAddress == ec::EEP_SMART_CHARGING ? ec::SMART_CHARGING_ON : 0xFF;
}

void EepromWindow::reset()
{
    for (std::size_t i = 0; i < kSize; ++i)
        m_state.bytes[i] = shippedByte(static_cast<std::uint16_t>(i));
    m_state.data = 0;
    m_state.status = ec::EEP_STATUS_DONE;
    m_state.command = m_state.addressLow = m_state.addressHigh = m_state.count = 0;
    m_state.busy = false;
    m_state.busyReadsLeft = 0;
}

std::uint8_t EepromWindow::hostRead(std::uint16_t address)
{
    if (address == ec::eep_status && m_state.busy) {
        // With a count of 2, two status reads show busy and the third finishes the operation and
        // returns its result. A negative count is not lowered, so the window stays busy.
        if (m_state.busyReadsLeft == 0) {
            finish();
        } else {
            if (m_state.busyReadsLeft > 0)
                --m_state.busyReadsLeft;
            return ec::EEP_STATUS_BUSY;
        }
    }
    return peek(address);
}

void EepromWindow::hostWrite(std::uint16_t address, std::uint8_t value)
{
    // Only a host write to the command register starts an operation; one to the status register is
    // ignored.
    if (address == ec::eep_cmd)
        start(value);
    else if (address != ec::eep_status)
        poke(address, value);
}

std::uint8_t EepromWindow::peek(std::uint16_t address) const
{
    switch (address) {
    case ec::eep_data: return m_state.data;
    case ec::eep_status: return m_state.busy ? ec::EEP_STATUS_BUSY : m_state.status;
    case ec::eep_cmd: return m_state.command;
    case ec::eep_addr_lo: return m_state.addressLow;
    case ec::eep_addr_hi: return m_state.addressHigh;
    default: return m_state.count;
    }
}

void EepromWindow::poke(std::uint16_t address, std::uint8_t value)
{
    switch (address) {
    case ec::eep_data: m_state.data = value; break;
    // Setting the status also ends a pending operation, and its byte does not move.
    case ec::eep_status: m_state.busy = false; m_state.status = value; break;
    case ec::eep_cmd: m_state.command = value; break;
    case ec::eep_addr_lo: m_state.addressLow = value; break;
    case ec::eep_addr_hi: m_state.addressHigh = value; break;
    default: m_state.count = value; break;
    }
}

void EepromWindow::start(std::uint8_t command)
{
    m_state.command = command;
    // Another command fails at once, without a busy phase.
    if (command != ec::EEP_CMD_READ && command != ec::EEP_CMD_WRITE) {
        m_state.busy = false;
        m_state.status = kUnknownCommandStatus;
        return;
    }
    m_state.busy = true;
    m_state.busyReadsLeft = m_knobs.eepromBusyReads;
}

void EepromWindow::finish()
{
    m_state.busy = false;
    // The knob is read at the end, so setting it during the busy phase still counts. The operation
    // then ends with that status and moves no byte.
    if (m_knobs.eepromErrorStatus >= 0) {
        m_state.status = static_cast<std::uint8_t>(m_knobs.eepromErrorStatus);
        return;
    }
    // The count register is always 1 for this EC's callers: one byte moves.
    if (m_state.command == ec::EEP_CMD_READ)
        m_state.data = m_state.bytes[address()];
    else
        m_state.bytes[address()] = m_state.data;
    m_state.status = ec::EEP_STATUS_DONE;
}

} // namespace vorn::ecsim
