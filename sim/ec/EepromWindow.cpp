#include "ec/EepromWindow.h"

#include "ecmap/EcRegisterMap.h"

namespace vorn::ecsim {

namespace ec = vornDeviceInfos::ec;

EepromWindow::EepromWindow(const EcKnobs& knobs)
    : m_knobs(knobs)
    , m_bytes(kSize)
{
    reset();
}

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
        m_bytes[i] = shippedByte(static_cast<std::uint16_t>(i));
    m_data = 0;
    m_status = ec::EEP_STATUS_DONE;
    m_command = m_addressLow = m_addressHigh = m_count = 0;
    m_busy = false;
    m_busyReadsLeft = 0;
}

std::uint8_t EepromWindow::hostRead(std::uint16_t address)
{
    if (address == ec::eep_status && m_busy) {
        if (m_busyReadsLeft == 0) {
            finish();
        } else {
            if (m_busyReadsLeft > 0)
                --m_busyReadsLeft;
            return ec::EEP_STATUS_BUSY;
        }
    }
    return peek(address);
}

void EepromWindow::hostWrite(std::uint16_t address, std::uint8_t value)
{
    if (address == ec::eep_cmd)
        start(value);
    else if (address != ec::eep_status)
        poke(address, value);
}

std::uint8_t EepromWindow::peek(std::uint16_t address) const
{
    switch (address) {
    case ec::eep_data: return m_data;
    case ec::eep_status: return m_busy ? ec::EEP_STATUS_BUSY : m_status;
    case ec::eep_cmd: return m_command;
    case ec::eep_addr_lo: return m_addressLow;
    case ec::eep_addr_hi: return m_addressHigh;
    default: return m_count;
    }
}

void EepromWindow::poke(std::uint16_t address, std::uint8_t value)
{
    switch (address) {
    case ec::eep_data: m_data = value; break;
    case ec::eep_status: m_busy = false; m_status = value; break;
    case ec::eep_cmd: m_command = value; break;
    case ec::eep_addr_lo: m_addressLow = value; break;
    case ec::eep_addr_hi: m_addressHigh = value; break;
    default: m_count = value; break;
    }
}

void EepromWindow::start(std::uint8_t command)
{
    m_command = command;
    if (command != ec::EEP_CMD_READ && command != ec::EEP_CMD_WRITE) {
        m_busy = false;
        m_status = kUnknownCommandStatus;
        return;
    }
    m_busy = true;
    m_busyReadsLeft = m_knobs.eepromBusyReads;
}

void EepromWindow::finish()
{
    m_busy = false;
    if (m_knobs.eepromErrorStatus >= 0) {
        m_status = static_cast<std::uint8_t>(m_knobs.eepromErrorStatus);
        return;
    }
    // The count register is always 1 for this EC's callers: one byte moves.
    if (m_command == ec::EEP_CMD_READ)
        m_data = m_bytes[address()];
    else
        m_bytes[address()] = m_data;
    m_status = ec::EEP_STATUS_DONE;
}

} // namespace vorn::ecsim
