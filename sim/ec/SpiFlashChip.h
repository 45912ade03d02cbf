#pragma once
// The SPI flash chip behind the EC, as the follow-mode bridge drives it one
// byte at a time: select, opcode, bytes shifted out and in, deselect. Reads
// (status, JEDEC and legacy identity, fast read) answer as the bytes come;
// writes (write enable and disable, status write, page program, auto-increment
// programming, erases) take effect when the transaction ends, at the deselect
// or at the next select. Program, erase and status write need the write-enable
// latch, keep the chip busy for some status polls and clear the latch.

#include "ec/EcKnobs.h"
#include "ec/EcObservation.h"

#include <array>
#include <cstdint>

namespace vorn::ecsim {

struct SpiFlashState {
    static constexpr std::uint32_t kMaxSize = 16u << 20; // the three-byte address space

    std::array<std::uint8_t, 4> jedecId; // the answer to 0x9F
    std::array<std::uint8_t, 4> legacyId; // the answer to 0xAB
    std::uint32_t size;                   // a power of two up to kMaxSize
    std::uint8_t protectBits;             // status bits 2 to 5
    std::uint8_t status2;                 // the second status byte of a two-byte write
    bool writeEnabled;                    // WEL
    bool statusWriteEnabled;              // after 0x50
    int busyPollsLeft;

    // The transaction under way.
    bool selected;
    bool hasOpcode;
    std::uint8_t opcode;
    std::uint32_t bytesOut; // address, dummy and data bytes shifted out so far
    std::uint32_t address;
    std::uint32_t bytesIn;
    std::array<std::uint8_t, 256> data; // data bytes of a program or status write
    std::uint32_t dataCount;

    std::uint8_t aaiOpcode; // 0xAF or 0xAD while auto-increment programming runs, else 0
    std::uint32_t aaiAddress;

    std::uint32_t touchedEnd; // beyond this the array was never written
    // Kept inverted, so that untouched (zero) pages read erased (0xFF).
    std::array<std::uint8_t, kMaxSize> inverted;
};

class SpiFlashChip {
public:
    SpiFlashChip(SpiFlashState& state, const EcKnobs& knobs, EcObservation& observation);

    void select();
    void deselect();
    void opcode(std::uint8_t value);
    void shiftOut(std::uint8_t value);
    std::uint8_t shiftIn();

    std::uint8_t byteAt(std::uint32_t address) const;
    void setByteAt(std::uint32_t address, std::uint8_t value);
    std::uint8_t status() const;
    SpiFlashState& state() { return m_state; }
    const SpiFlashState& state() const { return m_state; }

    // Erased, unprotected, idle, with the identity of a 1 MiB Winbond part.
    void reset();
    // Idle, without a transaction or latch, its contents and protection kept.
    void powerCycle();
    // Erased to the end of the given size (a power of two up to 16 MiB).
    bool setSize(std::uint32_t size);

private:
    void endTransaction();
    void execute(SpiTransaction& transaction);
    void program(std::uint32_t address, const std::uint8_t* bytes, std::uint32_t count, bool wrapInPage);
    void erase(std::uint32_t blockSize);
    void startBusy();
    std::uint32_t wrap(std::uint32_t address) const { return address & (m_state.size - 1); }

    SpiFlashState& m_state;
    const EcKnobs& m_knobs;
    EcObservation& m_observation;
};

} // namespace vorn::ecsim
