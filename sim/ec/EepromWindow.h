#pragma once
// The EC's EEPROM and the xdata window through which the host reads and
// writes it one byte at a time: address, count and command registers, a data
// register and a status register that shows busy for a while, then the result.

#include "ec/EcKnobs.h"

#include <cstdint>
#include <vector>

namespace vorn::ecsim {

class EepromWindow {
public:
    static constexpr std::size_t kSize = 0x10000;
    // The status a command other than read or write ends with.
    static constexpr std::uint8_t kUnknownCommandStatus = 0x02;

    explicit EepromWindow(const EcKnobs& knobs);

    static bool owns(std::uint16_t address);
    std::uint8_t hostRead(std::uint16_t address);
    void hostWrite(std::uint16_t address, std::uint8_t value);
    // The scenario's view: no busy reads counted, no operation started.
    std::uint8_t peek(std::uint16_t address) const;
    void poke(std::uint16_t address, std::uint8_t value);

    std::uint8_t byteAt(std::uint16_t eepromAddress) const { return m_bytes[eepromAddress]; }
    void setByteAt(std::uint16_t eepromAddress, std::uint8_t value) { m_bytes[eepromAddress] = value; }
    // Erased to 0xFF, with smart charging on as shipped.
    static std::uint8_t shippedByte(std::uint16_t eepromAddress);

    void reset();

private:
    void start(std::uint8_t command);
    void finish();
    std::uint16_t address() const { return static_cast<std::uint16_t>(m_addressHigh << 8 | m_addressLow); }

    const EcKnobs& m_knobs;
    std::vector<std::uint8_t> m_bytes;
    std::uint8_t m_data = 0;
    std::uint8_t m_status = 1;
    std::uint8_t m_command = 0;
    std::uint8_t m_addressLow = 0;
    std::uint8_t m_addressHigh = 0;
    std::uint8_t m_count = 0;
    bool m_busy = false;
    int m_busyReadsLeft = 0;
};

} // namespace vorn::ecsim
