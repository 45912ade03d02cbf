/*
 * Answers port reads and writes from the register and BRAM arrays in the shared state. Each access
 * is matched against the index/data pair first and then against the two BRAM banks, so the pair
 * wins where they overlap. An index write both feeds the key matcher and selects a register, and
 * the data port reaches that register only in configuration mode. The bank addresses are looked up
 * in the registers at each access, so writing those registers moves a bank at once.
 */
#include "ec/SuperIo.h"

namespace vorn::ecsim {

namespace {

constexpr std::uint8_t kExitRegister = 0x02;
constexpr std::uint8_t kExitBit = 0x02;
constexpr std::uint8_t kDeviceRegister = 0x07;
constexpr std::uint8_t kChipIdHigh = 0x20;
constexpr std::uint8_t kChipIdLow = 0x21;
constexpr std::uint8_t kBankBase = 0x60;

// Base 0 and 0xFFFF are no BRAM: the device was never set up.
bool usableBase(std::uint16_t base)
{
    return base != 0 && base != 0xFFFF;
}

} // namespace

void SuperIo::reset()
{
    m_state.indexPort = 0x2E;
    powerCycle();
    m_state.device = 0;
    m_state.global.fill(0);
    for (auto& device : m_state.devices)
        device.fill(0);
    for (auto& bank : m_state.bram)
        bank.fill(0);
    m_state.bramIndex.fill(0);
    // The identity and the bases live in the arrays just cleared, so they are set last.
    setChipId(0x5570);
    setBramBase(0, 0x0280);
    setBramBase(1, 0x0282);
}

void SuperIo::powerCycle()
{
    m_state.keyMatched = 0;
    m_state.configMode = false;
    m_state.selected = 0;
}

std::uint16_t SuperIo::bramBase(int bank) const
{
    const auto& device = m_state.devices[kBramDevice];
    // Bank 1 has its high byte in 0x62 and its low byte in 0x63.
    const int high = kBankBase + 2 * bank;
    return static_cast<std::uint16_t>(device[high] << 8 | device[high + 1]);
}

void SuperIo::setBramBase(int bank, std::uint16_t base)
{
    auto& device = m_state.devices[kBramDevice];
    device[kBankBase + 2 * bank] = static_cast<std::uint8_t>(base >> 8);
    device[kBankBase + 2 * bank + 1] = static_cast<std::uint8_t>(base & 0xFF);
}

void SuperIo::setChipId(std::uint16_t id)
{
    m_state.global[kChipIdHigh] = static_cast<std::uint8_t>(id >> 8);
    m_state.global[kChipIdLow] = static_cast<std::uint8_t>(id & 0xFF);
}

std::uint16_t SuperIo::chipId() const
{
    return static_cast<std::uint16_t>(m_state.global[kChipIdHigh] << 8 | m_state.global[kChipIdLow]);
}

int SuperIo::bramBank(std::uint16_t port, int& which) const
{
    for (int bank = 0; bank < 2; ++bank) {
        const std::uint16_t base = bramBase(bank);
        // With a base of 0x0280, port 0x0281 is bank 0 with which set to 1. If both banks share a
        // port, bank 0 answers.
        if (usableBase(base) && (port == base || port == base + 1)) {
            which = port - base;
            return bank;
        }
    }
    return -1;
}

bool SuperIo::owns(std::uint16_t port) const
{
    int which = 0;
    return port == m_state.indexPort || port == m_state.indexPort + 1 || bramBank(port, which) >= 0;
}

// Register 0x07 is shared and picks the row used for registers from 0x30 up. Both indexes are
// single bytes, so they stay within the 256 by 256 table.
std::uint8_t* SuperIo::reg(std::uint8_t number)
{
    if (number == kDeviceRegister)
        return &m_state.device;
    if (number < m_state.global.size())
        return &m_state.global[number];
    return &m_state.devices[m_state.device][number];
}

std::uint8_t SuperIo::read(std::uint16_t port)
{
    if (port == m_state.indexPort)
        return m_state.selected;
    if (port == m_state.indexPort + 1)
        return m_state.configMode ? *reg(m_state.selected) : 0xFF;
    int which = 0;
    const int bank = bramBank(port, which);
    if (bank < 0)
        return 0xFF;
    const std::size_t b = static_cast<std::size_t>(bank);
    return which == 0 ? m_state.bramIndex[b] : m_state.bram[b][m_state.bramIndex[b]];
}

void SuperIo::write(std::uint16_t port, std::uint8_t value)
{
    if (port == m_state.indexPort) {
        const std::uint8_t key[4] = {0x87, 0x01, 0x55, static_cast<std::uint8_t>(port == 0x2E ? 0x55 : 0xAA)};
        // The key is taken again while the space is already open.
        if (value == key[m_state.keyMatched])
            ++m_state.keyMatched;
        else
            m_state.keyMatched = value == key[0] ? 1 : 0;
        // A wrong byte may itself start the key: 0x87 0x87 0x01 0x55 0x55 opens the space at port
        // 0x2E. The count goes back to 0 at once, as it indexes the four key bytes.
        if (m_state.keyMatched == 4) {
            m_state.configMode = true;
            m_state.keyMatched = 0;
        }
        // Key bytes select too, so after the key the last of them is the selected register.
        m_state.selected = value;
        return;
    }
    if (port == m_state.indexPort + 1) {
        if (!m_state.configMode)
            return;
        // The exit register only steers the mode; its value is not stored.
        if (m_state.selected == kExitRegister) {
            m_state.configMode = (value & kExitBit) == 0;
            return;
        }
        // The identity cannot be changed through the port, only by setChipId.
        if (m_state.selected != kChipIdHigh && m_state.selected != kChipIdLow)
            *reg(m_state.selected) = value;
        return;
    }
    int which = 0;
    const int bank = bramBank(port, which);
    if (bank < 0)
        return;
    const std::size_t b = static_cast<std::size_t>(bank);
    // The index stays put after a data access, so repeated data writes hit the same byte.
    if (which == 0)
        m_state.bramIndex[b] = value;
    else
        m_state.bram[b][m_state.bramIndex[b]] = value;
}

} // namespace vorn::ecsim
