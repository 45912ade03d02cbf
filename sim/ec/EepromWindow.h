#pragma once
// The EC's EEPROM and the xdata window through which the host reads and
// writes it one byte at a time: address, count and command registers, a data
// register and a status register that shows busy for a while, then the result.

#include "ec/EcKnobs.h"

#include <array>
#include <cstdint>

namespace vorn::ecsim {

struct EepromState {
    std::array<std::uint8_t, 0x10000> bytes;
    std::uint8_t data;
    std::uint8_t status;
    std::uint8_t command;
    std::uint8_t addressLow;
    std::uint8_t addressHigh;
    std::uint8_t count;
    bool busy;
    int busyReadsLeft;
};

class EepromWindow {
public:
    static constexpr std::size_t kSize = 0x10000;
    // The status a command other than read or write ends with.
    static constexpr std::uint8_t kUnknownCommandStatus = 0x02;

    EepromWindow(EepromState& state, const EcKnobs& knobs);

    static bool owns(std::uint16_t address);
    std::uint8_t hostRead(std::uint16_t address);
    void hostWrite(std::uint16_t address, std::uint8_t value);
    // The scenario's view: no busy reads counted, no operation started.
    std::uint8_t peek(std::uint16_t address) const;
    void poke(std::uint16_t address, std::uint8_t value);

    std::uint8_t byteAt(std::uint16_t eepromAddress) const { return m_state.bytes[eepromAddress]; }
    void setByteAt(std::uint16_t eepromAddress, std::uint8_t value) { m_state.bytes[eepromAddress] = value; }
    // Erased to 0xFF, with smart charging on as shipped.
    static std::uint8_t shippedByte(std::uint16_t eepromAddress);

    void reset();

private:
    void start(std::uint8_t command);
    void finish();
    std::uint16_t address() const
    {
        return static_cast<std::uint16_t>(m_state.addressHigh << 8 | m_state.addressLow);
    }

    EepromState& m_state;
    const EcKnobs& m_knobs;
};

} // namespace vorn::ecsim
