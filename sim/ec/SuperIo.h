#pragma once
// The EC chip's Super I/O configuration space on its index/data pair (0x2E/0x2F
// or 0x4E/0x4F) and the two BRAM banks of logical device 0x10, each an
// index/data pair at the I/O base held in the device's registers 0x60/0x61
// (bank 0) and 0x62/0x63 (bank 1). The configuration space answers only after
// the entry key 0x87 0x01 0x55 and 0x55 (index port 0x2E) or 0xAA (others),
// and leaves configuration mode when register 0x02 is written with bit 1 set.

#include <array>
#include <cstdint>

namespace vorn::ecsim {

struct SuperIoState {
    std::uint16_t indexPort;
    std::uint8_t keyMatched; // key bytes matched so far
    bool configMode;
    std::uint8_t selected;   // the register the index port chose
    std::uint8_t device;     // LDN, register 0x07
    std::array<std::uint8_t, 0x30> global;                     // registers below 0x30
    std::array<std::array<std::uint8_t, 256>, 256> devices;    // registers 0x30 up, by LDN
    std::array<std::array<std::uint8_t, 256>, 2> bram;
    std::array<std::uint8_t, 2> bramIndex;
};

class SuperIo {
public:
    static constexpr std::uint8_t kBramDevice = 0x10;

    explicit SuperIo(SuperIoState& state) : m_state(state) {}

    bool owns(std::uint16_t port) const;
    std::uint8_t read(std::uint16_t port);
    void write(std::uint16_t port, std::uint8_t value);

    // The bank's I/O base from the BRAM device's registers.
    std::uint16_t bramBase(int bank) const;
    void setBramBase(int bank, std::uint16_t base);
    void setChipId(std::uint16_t id);
    std::uint16_t chipId() const;
    SuperIoState& state() { return m_state; }
    const SuperIoState& state() const { return m_state; }

    // Index port 0x2E, not in configuration mode, BRAM banks at 0x0280 and 0x0282.
    void reset();
    // Out of configuration mode; the port, the registers and the BRAM kept.
    void powerCycle();

private:
    // The bank whose index (0) or data (1) port this is, or -1.
    int bramBank(std::uint16_t port, int& which) const;
    std::uint8_t* reg(std::uint8_t number);

    SuperIoState& m_state;
};

} // namespace vorn::ecsim
